#include "core/controller/mypatients/OpenMyPatientsCommand.h"

#include "core/model/core/TempProxy.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/ViewNotification.h"
#include "core/view/mypatients/MyPatientsMediators.h"
#include "views/mypatients/MyPatientsViews.h"

namespace {

template <class ScreenMediator, class Screen>
void open(ViewNavigator* navigator, ListContent content, const ListInterval& interval)
{
    const auto load = [&](Word model) {
        Notifier::sendNotification(DataNotification::LOAD_SCHEDULING_LIST,
                                   content.request(interval), model);
    };
    if (content.kind == ListKind::Scheduled) {
        obtainModel<SchedulingProxy2Base>(ScreenMediator::SCH_PR_NAME);
        load(ScreenMediator::SCH_PR_NAME);
    } else if (content.kind == ListKind::Completed) {
        const auto* cache = CacheableSchedulingProxyBase::obtain(ScreenMediator::MP_PR_NAME);
        if (cache->getStatus(*content.request(interval)).status != Status::COMPLETE)
            load(ScreenMediator::MP_PR_NAME);
    }
    Notifier::sendNotification(ViewNotification::CHANGE_VIEW, {viewClass<Screen>(), navigator, {}});
}

} // namespace

void OpenMyPatientsCommand::execute(const OpenMyPatientsViewInstruction& instruction)
{
    MyPatientsViewData& kept = app().tempProxy()->getProperty(TempDataField::MY_PATIENTS_VIEW_DATA);
    if (!instruction.navigator && instruction.timeInterval.isEmpty()) {
        kept = {};
        return;
    }
    const ListInterval interval = ListInterval::of(instruction.timeInterval);
    if (interval.kind == ListKind::None)
        return;

    const ListContent content = ListContent::of(instruction.contentType);
    kept = {.contentType = instruction.contentType};
    if (content.kind == ListKind::Completed)
        kept.completedMenuSelection = instruction.timeInterval;
    else if (content.kind == ListKind::Scheduled)
        kept.scheduledMenuSelection = instruction.timeInterval;

    if (app().isMini())
        open<MyPatientsViewMiniMediator2, MyPatientsViewMini2>(instruction.navigator, content,
                                                               interval);
    else
        open<MyPatientsViewMaxiMediator3, MyPatientsViewMaxi3>(instruction.navigator, content,
                                                               interval);
}

/*
 * Holds what the study list screens share: opening a row's study in the viewer, and leaving the
 * screen some time after a move has completed. A row is first matched with a study of the DICOM
 * library by the key given at construction. `IntervalMediator` adds the saving and restoring of
 * the screen's choices through the temp proxy, and turns interval events into scheduling requests
 * or, for completed patients, into calls of hooks that subclasses fill in.
 */
#include "core/view/mypatients/FoundStudiesMediator.h"

#include "core/model/core/TempProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/ViewNotification.h"
#include "core/view/core/Navigation.h"
#include "core/view/reports/HL7ReportMediators.h"
#include "objects/alerts/Alerts.h"
#include "platform/ui/ViewNavigator.h"
#include "records/ViewEvent.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "views/mypatients/IntervalView.h"
#include "views/viewer/maxi/ViewerViewMaxi.h"
#include "views/viewer/mini/ViewerViewMini.h"

namespace {

constexpr int POP_UP_OVERSTAY = 1000;
constexpr Icon WARN_IMG{"pending_actions", 96, 96};

} // namespace

FoundStudiesMediator::FoundStudiesMediator(Word name, View* screen, StudyKey key)
    : ViewMediatorBase(name, screen), _key(key)
{
}

void FoundStudiesMediator::configView()
{
    ViewMediatorBase::configView();
    on(view(), ViewEvent::OPEN_REQUEST, [this](const StudyPtr& row) { onOpenRequest(row); });
    on(view(), ViewEvent::SHOW_HL7_REPORT, [](const StudyPtr& row) { openHL7Report(row); });
}

void FoundStudiesMediator::removeObjects()
{
    // Stopped before the rest is taken down, since its callback uses `this` and would pop a screen
    // after this one has gone.
    _exitTimer.stop();
    ViewMediatorBase::removeObjects();
}

void FoundStudiesMediator::onOpenRequest(const StudyPtr& row)
{
    const StudyPtr study =
        findStudyOfRow(app().dicomLibrary()->getStudiesInformationList(), *row, _key);
    // A row without a counterpart in the library has nothing to open, so the screen stays.
    if (!study)
        return;
    const QString nodeID = study->nodeID;
    sendNotification(SelectNotification::SELECT_STUDY, SelectDICOMDataCommandInfo(nodeID));
    sendNotification(DataNotification::LOAD_IMAGES_IN_ALL_SERIES_IN_STUDY,
                     LoadDICOMDataCommandInfo(nodeID));
    // The mini layout goes through a virtual method, so a subclass can reach its viewer in another
    // way.
    if (app().isMini())
        return showPhoneViewer();
    sendNotification(ViewNotification::SHOW_FULL_IMAGE);
    Navigation::replace<ViewerViewMaxi>();
}

void FoundStudiesMediator::showPhoneViewer()
{
    // Drops the list screens first, so that going back from the viewer ends at the menu.
    Navigation::popToMenu();
    Navigation::push<ViewerViewMini>();
}

void FoundStudiesMediator::leaveIfMoved(const IQRProxy& mover)
{
    // Called at each change of the move state; a running or failed move leaves the screen where it
    // is.
    if (mover.moveState() != QRProxyState::COMPLETE)
        return;
    auto* popUp = new ImageACPopUp(WARN_IMG);
    popUp->autoClose = true;
    // The screen goes after 2000 and the pop-up after 2000 + 1000 = 3000, so the message is still
    // there when the next screen appears.
    popUp->autoCloseTimeOut = EXIT_TIMER_DELAY + POP_UP_OVERSTAY;
    // It outlasts the screen, so the navigator owns it.
    popUp->open(view()->navigator(), true);
    // `leaveAfterMove` is virtual, so the subclass decides where the screen leads.
    _exitTimer.start(EXIT_TIMER_DELAY, [this] { leaveAfterMove(); });
}

void FoundStudiesMediator::leaveAfterMove()
{
    sendNotification(ViewNotification::SHOW_STUDY_LIST);
    reloadOwnStudies();
    Navigation::pop();
}

void FoundStudiesMediator::reloadOwnStudies()
{
    sendNotification(DataNotification::RELOAD_STUDIES, std::nullopt, DataMode::OWN_MODE);
}

IntervalMediator::IntervalMediator(Word name, IntervalView* screen, StudyKey key,
                                   Word scheduledModel)
    : FoundStudiesMediator(name, screen, key), _screen(*screen), _scheduledModel(scheduledModel)
{
}

// Gives a reference to the stored entry, which lets `writeTemp` change it in place. An override
// keeps another screen's choices apart.
MyPatientsViewData& IntervalMediator::keptChoices() const
{
    return _temp->getProperty(TempDataField::MY_PATIENTS_VIEW_DATA);
}

void IntervalMediator::readTemp()
{
    // A copy, so the values stay fixed while the setters below run. An empty value means that no
    // choice was kept, and the screen then stays as it is.
    const MyPatientsViewData kept = keptChoices();
    if (!kept.sort.isEmpty())
        _screen.setListSorting(kept.sort);
    if (!kept.contentType.isEmpty())
        _screen.setContentType(kept.contentType);
    if (!kept.completedMenuSelection.isEmpty())
        _screen.setMyImportTimeInterval(kept.completedMenuSelection);
    if (!kept.scheduledMenuSelection.isEmpty())
        _screen.setSchedulingTimeInterval(kept.scheduledMenuSelection);
}

void IntervalMediator::writeTemp()
{
    MyPatientsViewData& kept = keptChoices();
    kept.sort = _screen.listSorting();
    kept.contentType = _screen.contentType();
    kept.completedMenuSelection = _screen.myImportTimeInterval();
    kept.scheduledMenuSelection = _screen.schedulingTimeInterval();
}

void IntervalMediator::configView()
{
    FoundStudiesMediator::configView();
    follow(DataNotification::SCHEDULING_STATUS_CHANGED, _scheduledModel,
           [this] { updateSchedulingStatus(); });
    on(view(), ViewEvent::COMPLETED_PATIENTS, [this](const QString& value) {
        // The text is sorted by kind first, so a scheduled interval that arrives with this event
        // is ignored, and likewise the other way round below.
        if (const auto interval = ListInterval::of(value); interval.kind == ListKind::Completed)
            onSearchCompletedPatients(interval);
    });
    on(view(), ViewEvent::SCHEDULED_PATIENTS, [this](const QString& value) {
        if (const auto interval = ListInterval::of(value); interval.kind == ListKind::Scheduled)
            sendNotification(DataNotification::LOAD_SCHEDULING_LIST, requestFor(interval),
                             _scheduledModel);
    });
    on(view(), ViewEvent::BACK, [this] { onBack(); });
    relay(ViewEvent::MENU, ViewNotification::POP_TO_MENU);
}

void IntervalMediator::onViewActive()
{
    FoundStudiesMediator::onViewActive();
    // Makes up for notifications that `follow` passed over while the view was not available. Only
    // the list on show is refreshed, and none if the content type is of neither kind.
    const ListKind kind = ListContent::of(_screen.contentType()).kind;
    if (kind == ListKind::Completed)
        updateMyPatientsStatus();
    else if (kind == ListKind::Scheduled)
        updateSchedulingStatus();
}

// `requestFor` asks this hook, so an override changes the completed and the scheduled requests
// alike.
bool IntervalMediator::asksForGroup() const
{
    return false;
}

void IntervalMediator::onBack()
{
    Navigation::pop();
}

SchedulingRequestPtr IntervalMediator::requestFor(const ListInterval& interval) const
{
    return ListContent{interval.kind, asksForGroup()}.request(interval);
}

void IntervalMediator::updateSchedulingStatus()
{
    // Looked up by name at each call, so a subclass must have the model registered by the time its
    // screen becomes active.
    const auto* model = app().retrieveProxy<ISchedulingModel>(_scheduledModel);
    _screen.setSchedulingStatus(model->status(), model->statusDescription());
    // Rows are handed over only once they are complete; until then the screen gets the status
    // alone.
    if (model->status() == Status::COMPLETE)
        _screen.setSchedulingData(model->schedulingList());
}

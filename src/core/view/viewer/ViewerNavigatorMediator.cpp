/*
 * Gives the phone and tablet navigators their common buttons and one table of reload actions,
 * keyed by screen type. A tap on the reload button looks up the active screen's type and runs the
 * action found there. The remaining methods tie bar controls to the split mode and the conference
 * role, and answer questions about the first panel's study. The buttons come from init(), so a
 * derived class has to run it before it uses them.
 */
#include "core/view/viewer/ViewerNavigatorMediator.h"

#include "core/model/conference/MediaConnectorProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/viewer/ViewProxy.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/MediaNotification.h"
#include "core/notifications/ViewNotification.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/Theme.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "records/reports/FRPCData.h"
#include "records/sharing/OpenShareStudyInstruction.h"
#include "skins/IS.h"
#include "views/share/ShareStudyViews.h"
#include "views/viewer/BarCallouts.h"

void ViewerNavigatorMediator::init()
{
    using namespace DataNotification;
    NavigatorMediatorBase::init();
    _backButton = navigator()->keep(Bar::back(Navigation::pop, "Back"));
    _backButton->setFontSize(Theme::TYPE_SMALL);
    _menuButton = navigator()->keep(Bar::home(Navigation::popToMenu));
    _reloadButton =
        navigator()->keep(Bar::icon(IS::reloadIcon_30x30, "Reload", [this] { reload(); }));

    // A type holds one action, and binding it again replaces the earlier one.
    bindReload(Word{"MedicalReportSWVViewMaxi"}, [] { sendNotification(RELOAD_MEDICAL_REPORT); });
    for (const char* type : {"HL7ReportViewMaxi", "HL7ReportViewMini"})
        bindReload(Word{type}, [] { sendNotification(RELOAD_HL7REPORT); });
    for (const Word type : {ShareStudyViewMaxi::TYPE, ShareStudyViewMini::TYPE}) {
        bindReload(type, [this] {
            const ViewData& data = navigator()->activeView()->data();
            // The study comes from the data the share screen was opened with, not from the current
            // selection. Without a study there is no request.
            if (const StudyPtr study = data.value<OpenShareStudyInstruction>().studyInfo)
                sendNotification(LOAD_USERS_LIST_IN_SHARE_STUDIES_PROXY, study->nodeID);
        });
    }
    for (const char* type : {"MyImportViewMaxi", "MyImportViewMaxi2", "MyImportViewMini2"}) {
        bindReload(Word{type},
                   [] { sendNotification(REPEAT_LAST_REQUEST_IN_QRPROXY, {}, MY_PATIENTS_MODEL); });
    }
}

void ViewerNavigatorMediator::reload()
{
    // A screen with no entry in the table ignores the tap.
    if (const auto found = _reloads.find(activeViewType()); found != _reloads.end())
        found->second();
}

void ViewerNavigatorMediator::bindSplitting(SplitScreenCallout* callout)
{
    listen(ViewNotification::SPLIT_SCREEN_MODE_CHANGED,
           [callout](const SplitScreenMode& mode) { callout->setSplitting(mode); });
    on(callout->splittingChanged, [callout] {
        sendNotification(ViewNotification::CHANGE_SPLIT_SCREEN_MODE, callout->splitting());
        // The second panel starts with the same study; the user picks its series.
        const StudyPtr study = selectedStudy();
        // Asks the model for the mode after the change request has gone out. Placed before the
        // request, this test would see the old mode.
        if (study && app().getViewProxy()->splitScreenMode().isSeriesSplit())
            sendNotification(SelectNotification::SELECT_STUDY, {study->nodeID, {}, {}, "1", false});
    });
}

// The listener keeps its own copy of the callback, so what the callback captures has to outlive
// this call.
void ViewerNavigatorMediator::followRole(const std::function<void()>& show)
{
    listen(MediaNotification::USER_TYPE_CHANGED, [show] { show(); });
    show();
}

StudyPtr ViewerNavigatorMediator::selectedStudy()
{
    return app().dicomLibrary()->getSelectedStudy(TService::DEFAULT_KEY);
}

bool ViewerNavigatorMediator::followsPresenter()
{
    return app().mediaConnector()->isViewer();
}

bool ViewerNavigatorMediator::findPriors()
{
    // This test also guarantees a study for the request below, which uses selectedStudy() without
    // a check. A false result means nothing was sent.
    if (!offersPriors())
        return false;
    sendNotification(DataNotification::FIND_RELEVANT_PRIORS, {selectedStudy()->patientId});
    return true;
}

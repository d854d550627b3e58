/*
 * Turns the events of the main menu into notifications and new screens. The Maxi mediator connects
 * them once in configView(), and the Mini one inherits that wiring and replaces just the three
 * handlers that open its own screens. The lists of completed and scheduled patients first pass a
 * check of the user's connect ids, while the two public handlers take the result of a closed
 * pop-up and ask for the my-patients list.
 */
#include "core/view/signin/MainMenuMediators.h"

#include "core/model/signin/UserDataProxy.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/LoginNotification.h"
#include "core/notifications/ViewNotification.h"
#include "core/view/conference/ConferenceNavigation.h"
#include "objects/alerts/Alerts.h"
#include "platform/ui/PopUp.h"
#include "records/core/Modes.h"
#include "services/mypatients/MyPatientsChoices.h"
#include "views/guide/GuideViews.h"
#include "views/settings/SettingsView.h"
#include "views/viewer/maxi/ViewerViewMaxi.h"
#include "views/viewer/mini/LibraryViews.h"
#include "views/viewer/mini/ViewerViewMini.h"

void MainMenuViewMaxiMediator::configView()
{
    using namespace ViewNotification;
    ViewMediatorBase::configView();
    on(view(), ViewEvent::LOGOUT, [this] { onViewLogout(); });
    on(view(), ViewEvent::HELP, [] { Navigation::push<GUIGuideViewMaxi>(); });
    // The call is virtual, so on the Mini menu this same connection opens SettingsViewMini.
    on(view(), ViewEvent::SETTINGS, [this] { onViewSettings(); });
    on(view(), ViewEvent::SEARCH, [] { sendNotification(OPEN_SIMPLE_SEARCH_VIEW); });
    relay(ViewEvent::RELOAD, DataNotification::UPDATE_STUDY_LISTS);
    on(view(), ViewEvent::GO_TO_VIEWER, [this] { onGoToViewer(); });
    relay(ViewEvent::OWN_STUDY_LIST, OPEN_REVIEWED_PATIENT_LIST_VIEW);
    on(view(), ViewEvent::SHARED_STUDY_LIST, [this] {
        // The request for the shared mode goes out before the screen that lists the studies is
        // opened.
        sendNotification(DataNotification::DISPLAYING_DATA_MODE_CHANGING, DataMode::SHARED_MODE);
        onViewSharedStudyList();
    });
    on(view(), ViewEvent::COMPLETED_PATIENTS,
       [this] { openPatientList(OPEN_COMPLETED_PATIENT_LIST_VIEW); });
    on(view(), ViewEvent::SCHEDULED_PATIENTS,
       [this] { openPatientList(OPEN_SCHEDULED_PATIENT_LIST_VIEW); });
    on(view(), ViewEvent::GO_TO_CONFERENCE, ConferenceNavigation::enter);
}

static void openMyPatients(const View* menu, const PopUpResult& result, Word contentType)
{
    // A pop-up closed without a commit leaves the menu as it is.
    if (result.commit) {
        Notifier::sendNotification(ViewNotification::OPEN_MY_PATIENTS,
                                   {{menu->navigator()}, result.text(), contentType});
    }
}

void MainMenuViewMaxiMediator::onCompletedPatientsTIMenuClosed(const PopUpResult& result)
{
    openMyPatients(view(), result, ContentType::MY_PATIENTS_AND_GROUP);
}

void MainMenuViewMaxiMediator::onScheduledPatientsTIMenuClosed(const PopUpResult& result)
{
    openMyPatients(view(), result, ContentType::SCHEDULING_AND_GROUP);
}

void MainMenuViewMaxiMediator::onViewLogout()
{
    // The logout is sent before the way back: a sign-in screen activated while the user is still
    // signed in goes on to the menu again.
    sendNotification(LoginNotification::LOGOUT_COMMAND);
    Navigation::popToFirst();
}

void MainMenuViewMaxiMediator::openPatientList(Notification<> open)
{
    if (app().getUserDataProxy()->connectIds().isEmpty())
        SimpleInformationAlert::showOver(view(), UserDataProxy::NOT_SET_UP);
    else
        sendNotification(open);
}

void MainMenuViewMaxiMediator::onViewSettings()
{
    Navigation::push<SettingsViewMaxi>();
}

void MainMenuViewMaxiMediator::onGoToViewer()
{
    // This tile and the shared list open the same ViewerViewMaxi; the notification sent beforehand
    // is what tells them apart.
    sendNotification(ViewNotification::SHOW_FULL_IMAGE);
    Navigation::push<ViewerViewMaxi>();
}

void MainMenuViewMaxiMediator::onViewSharedStudyList()
{
    sendNotification(ViewNotification::SHOW_STUDY_LIST);
    Navigation::push<ViewerViewMaxi>();
}

void MainMenuViewMiniMediator::onViewSettings()
{
    Navigation::push<SettingsViewMini>();
}

void MainMenuViewMiniMediator::onGoToViewer()
{
    // Mini has separate screens for the viewer and the list, so no notification has to choose
    // between them.
    Navigation::push<ViewerViewMini>();
}

void MainMenuViewMiniMediator::onViewSharedStudyList()
{
    Navigation::push<StudiesViewMini>();
}

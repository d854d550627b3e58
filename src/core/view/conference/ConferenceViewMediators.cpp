/*
 * Shows the conference's state on the call screens, the phone's user list and the startup screens,
 * and turns view events into notifications or connector calls. Handlers of connector news read the
 * connector afresh, so the same show methods serve both a change and a screen that becomes active.
 * configView() sets up the listeners, onViewActive() fills the screen, and onViewDeactive() lets
 * go of the camera, the user and the timer. Each override calls its base class first and then adds
 * its own part.
 */
#include "core/view/conference/ConferenceViewMediators.h"

#include "core/model/conference/MediaConnectorProxy.h"
#include "core/model/conference/NewTextChatProxy.h"
#include "core/model/core/ViewTypesProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/notifications/MediaNotification.h"
#include "core/notifications/ViewNotification.h"
#include "core/view/conference/ConferenceNavigation.h"
#include "records/conference/VideoRotation.h"
#include "views/conference/ConferenceStartupViews.h"
#include "views/conference/VideoDisplays.h"
#include "views/conference/maxi/ConferenceViewMaxi.h"
#include "views/conference/mini/ConferenceViewMini.h"

using namespace MediaNotification;

namespace {

MediaConnectorProxy& connector()
{
    return *app().mediaConnector();
}

} // namespace

ConferenceViewMediator::ConferenceViewMediator(QString name, ConferenceView* view)
    : ViewMediatorBase(std::move(name), view), _screen(*view)
{
}

void ConferenceViewMediator::configView()
{
    ViewMediatorBase::configView();
    listen(MEDIA_CONNECTOR_STATUS_CHANGED, [this] { showStatus(); });
    listen(AUDIO_ENABLED_CHANGED, [this] { showOwnMedia(); });
    listen(VIDEO_ENABLED_CHANGED, [this] { showOwnMedia(); });
    listen(USER_SELECTED, [this] { showSelectedUser(); });
    listen(ViewNotification::SCREEN_ORIENTATION_CHANGED,
           [this](const QString& orientation) { turnOwnVideo(orientation); });
    // The text is only passed on as a request; the screen gets its messages from the chat model in
    // onViewActive().
    on(view(), ViewEvent::SEND_MESSAGE,
       [](const QString& text) { sendNotification(POST_CHAT_MESSAGE, text); });
}

// Fills the whole screen from the models, so it is right whatever changed while the view was
// inactive.
void ConferenceViewMediator::onViewActive()
{
    ViewMediatorBase::onViewActive();
    showStatus();
    _screen.setChatListData(app().retrieveProxy<NewTextChatProxy>()->messages());
    showSelectedUser();
    turnOwnVideo(app().getViewTypeProxy()->screenOrientation());
}

void ConferenceViewMediator::onViewDeactive()
{
    ViewMediatorBase::onViewDeactive();
    // An inactive screen keeps neither the camera nor a user; showStatus() and showSelectedUser()
    // hand them back on the next activation.
    _screen.setCamera(nullptr);
    _screen.setUserInfo(nullptr);
}

void ConferenceViewMediator::showStatus()
{
    _screen.setMediaStatus(connector().status(), connector().information());
    _screen.setGroup(connector().lastConnectedGroup());
    // The camera depends on the status too, so a status change has to refresh the user's own media
    // as well.
    showOwnMedia();
}

void ConferenceViewMediator::showOwnMedia()
{
    _screen.setAudioEnabled(connector().audioEnabled());
    _screen.setVideoEnabled(connector().videoEnabled());
    // Stricter than isRunning(): while still connecting, the screen gets no camera, though the
    // audio and video switches already show their state.
    const bool connected = connector().status() == NetworkStatus::CONNECTED;
    _screen.setCamera(connected ? connector().camera() : nullptr);
}

void ConferenceViewMediator::showSelectedUser()
{
    _screen.setUserInfo(connector().getSelectedUser());
}

void ConferenceViewMediator::turnOwnVideo(const QString& orientation)
{
    _screen.myVideoDisplay->setVideoRotation(videoRotationFor(orientation));
}

ConferenceViewMaxiMediator::ConferenceViewMaxiMediator(ConferenceViewMaxi* view)
    : ConferenceViewMediator(NAME, view), _screen(*view)
{
}

void ConferenceViewMaxiMediator::configView()
{
    ConferenceViewMediator::configView();
    applyDemoSetting();
    // Adds to the base class's listener for the same news: that one shows the user's details, this
    // one marks the place in the list.
    listen(USER_SELECTED, [this] { showSelectedIndex(); });
    // A changed list can shift the selected user's index, for instance from 2 to 1 when someone
    // before them leaves, and can add or remove the presenter.
    listen(USER_LIST_UPDATED, [this] {
        showSelectedIndex();
        showRoles();
    });
    listen(USER_TYPE_CHANGED, [this] { showRoles(); });
    listen(SUPER_USER_CHANGED, [this] { showRoles(); });
    listen(DICOMLibraryNotification::STUDY_SELECTED,
           [this](const SelectedStudyWrapper& selection) { showStudy(selection.study); });
    // A reset announces no deselections.
    listen(DICOMLibraryNotification::LIBRARY_RESET, [this] { showStudy(); });

    // These four set only the connector; the switches on the screen are redrawn by the base
    // class's listeners for changed audio and video.
    on(view(), ViewEvent::ENABLE_AUDIO, [] { connector().setAudioEnabled(true); });
    on(view(), ViewEvent::DISABLE_AUDIO, [] { connector().setAudioEnabled(false); });
    on(view(), ViewEvent::ENABLE_VIDEO, [] { connector().setVideoEnabled(true); });
    on(view(), ViewEvent::DISABLE_VIDEO, [] { connector().setVideoEnabled(false); });
    on(view(), ViewEvent::CHANGE,
       [](const UserNetPtr& user) { sendNotification(SELECT_USER_BY_ID, user->id); });
    relay(ViewEvent::GO_TO_VIEWER, ViewNotification::OPEN_VIEWER);
}

void ConferenceViewMaxiMediator::onViewActive()
{
    ConferenceViewMediator::onViewActive();
    // The list is handed over before showSelectedIndex(), whose index refers to it.
    _screen.setRemoteUserList(connector().userList());
    showSelectedIndex();
    showStudy();
    showRoles();
}

void ConferenceViewMaxiMediator::onViewDeactive()
{
    ConferenceViewMediator::onViewDeactive();
    // Without this the repeating check would go on for a screen that nobody sees.
    _presenterWatch.stop();
}

void ConferenceViewMaxiMediator::showSelectedIndex()
{
    _screen.setSelectedRemoteUser(connector().userList()->indexOf(connector().getSelectedUser()));
}

void ConferenceViewMaxiMediator::showStudy(const StudyPtr& study)
{
    // An empty study, as after a reset or on activation, means asking the library for the
    // selection under the default key.
    _screen.setStudy(study ? study : app().dicomLibrary()->getSelectedStudy(TService::DEFAULT_KEY));
}

void ConferenceViewMaxiMediator::showRoles()
{
    const auto presents = [](const UserNetPtr& user) {
        return user->userType.get() == UserType::SUPER_USER;
    };
    // The presenter counts as missing if the local user does not present and no listed user is a
    // SUPER_USER, in which case indexWhere() gives a negative index.
    const bool missing =
        !connector().isPresenter() && connector().userList()->indexWhere(presents) < 0;
    _screen.setSuperUserIsNotConnected(missing);
    _screen.setUserType(connector().userType());
    // The timer calls this very method, so the watch ends itself once a presenter is found. With a
    // step of 2000 ms, one who turns up 3 s after the start is noticed by the check at 4 s, if no
    // notification comes first. The running check keeps further calls from starting it again, and
    // viewActive() keeps late news from starting it on an inactive screen.
    if (!missing)
        _presenterWatch.stop();
    else if (!_presenterWatch.isRunning() && viewActive())
        _presenterWatch.startRepeating(CHECKING_STEP, [this] { showRoles(); });
}

UserListViewMiniMediator::UserListViewMiniMediator(UserListViewMini* view)
    : ViewMediatorBase(NAME, view), _screen(*view)
{
}

void UserListViewMiniMediator::configView()
{
    ViewMediatorBase::configView();
    listen(USER_SELECTED, [this] { showSelectedUser(); });
    // Choosing a user also closes the list. The selection is sent first, so it is already under
    // way when the screen beneath returns.
    on(view(), ViewEvent::CHANGE, [](const UserNetPtr& user) {
        sendNotification(SELECT_USER_BY_ID, user->id);
        Navigation::pop();
    });
}

void UserListViewMiniMediator::onViewActive()
{
    ViewMediatorBase::onViewActive();
    _screen.setListData(connector().userList());
    showSelectedUser();
}

void UserListViewMiniMediator::showSelectedUser()
{
    _screen.miniaturesList->setSelectedItem(connector().getSelectedUser());
}

void ConferenceStartupViewMediator::configView()
{
    ViewMediatorBase::configView();
    // Shown at once, since the listener below reports only later changes. The virtual call reaches
    // the subclass because configView() runs after construction.
    showSession(connector().isRunning());
    listen(MEDIA_CONNECTOR_STATUS_CHANGED, [this] { showSession(connector().isRunning()); });
    // Starting anew first ends the present session, then lets the user choose a group.
    on(view(), ViewEvent::START, [] {
        sendNotification(DISCONNECT);
        ConferenceNavigation::pushGroupList();
    });
}

void ConferenceStartupViewMiniMediator::showSession(bool running)
{
    view()->setTitle(running ? "" : "Conference");
}

void ConferenceStartupViewMaxiMediator::configView()
{
    ConferenceStartupViewMediator::configView();
    // Only the tablet's view offers this way back; the phone has a button in the action bar for
    // it.
    on(view(), ViewEvent::BACK, ConferenceNavigation::pushConference);
}

void ConferenceStartupViewMaxiMediator::showSession(bool running)
{
    viewAs<ConferenceStartupView>()->setHasSession(running);
}

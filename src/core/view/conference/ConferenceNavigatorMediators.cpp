/*
 * Binds the conference and startup screens to their mediators and gives each its action bar, with
 * one base class for what phone and tablet share. Registration first lets init() build the buttons
 * and bindings, then follows the connector's status. Each status change updates the session button
 * in the base class and goes on to showSession(), where each layout adjusts its own controls. The
 * buttons are made once and reused in several bars, so a change to one shows wherever it appears.
 */
#include "core/view/conference/ConferenceNavigatorMediators.h"

#include "core/model/conference/MediaConnectorProxy.h"
#include "core/notifications/MediaNotification.h"
#include "core/view/conference/ConferenceNavigation.h"
#include "core/view/conference/ConferenceViewMediators.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/Theme.h"
#include "records/groups/GroupInfo.h"
#include "skins/IS.h"
#include "views/conference/ConferenceStartupViews.h"
#include "views/conference/maxi/ConferenceViewMaxi.h"
#include "views/conference/mini/ConferenceCallouts.h"
#include "views/conference/mini/ConferenceViewMini.h"

using namespace MediaNotification;

namespace {

/// Returns whether there was a conference to leave.
bool leaveOrRejoin()
{
    // Read before anything is sent, since either notification may change the status; the result
    // tells what was the case before the call.
    const bool running = app().mediaConnector()->isRunning();
    if (running)
        Notifier::sendNotification(DISCONNECT);
    else
        Notifier::sendNotification(CONNECT_TO_GROUP);
    return running;
}

} // namespace

void ConferenceNavigatorMediator::onRegister()
{
    // Has to come first: the lambda below uses the session button, and the phone's showSession()
    // also uses buttons that only its init() creates.
    init();
    const auto follow = [this] {
        const bool running = app().mediaConnector()->isRunning();
        _chatBut->setTextColor(running ? Theme::ERROR : QColor());
        // Set before showSession(), because the tablet's version copies this name into the
        // button's text.
        _chatBut->setAccessibleName(running ? "End Session" : "Session");
        showSession(running);
    };
    listen(MEDIA_CONNECTOR_STATUS_CHANGED, follow);
    // The listener hears only later changes, so the present status is shown once by hand.
    follow();
}

void ConferenceNavigatorMediator::init()
{
    NavigatorMediatorBase::init();
    _backButton = navigator()->keep(Bar::back([this] {
        // Beneath the tablet's conference screen lies the list that it was joined from.
        if (activeViewType() == ConferenceViewMaxi::TYPE)
            Navigation::popToMenu();
        else
            Navigation::pop();
    }));
    // Goes to the menu only after leaving. When rejoining, leaveOrRejoin() returns false and the
    // user stays on the current screen.
    _chatBut = navigator()->keep(Bar::text({}, [] {
        if (leaveOrRejoin())
            Navigation::popToMenu();
    }));
    _chatBut->setObjectName("sessionButton");
    _menuButton = navigator()->keep(Bar::home(Navigation::popToMenu));
}

void ConferenceNavigatorMediatorMaxi::init()
{
    ConferenceNavigatorMediator::init();
    initGroups();
    // The startup screen gets an empty bar on the tablet; its way back to the conference is the
    // view's own BACK event.
    bind<ConferenceStartupViewMaxiMediator, ConferenceStartupViewMaxi>([this] { setBar({}); });
    bind<ConferenceViewMaxiMediator, ConferenceViewMaxi>([this] {
        setBar({_backButton, _chatBut, _menuButton});
    });
}

void ConferenceNavigatorMediatorMaxi::showSession(bool running)
{
    _chatBut->setText(_chatBut->accessibleName())
        ->setIcon(running ? IS::endSessionIcon_35x30 : Icon());
}

void ConferenceNavigatorMediatorMini::init()
{
    ConferenceNavigatorMediator::init();
    _toConferenceBut =
        navigator()->keep(Bar::text("Back to Conference", ConferenceNavigation::pushConference));
    _toMembersBut = navigator()->keep(
        Bar::icon(IS::gridIcon_35x30, "Members", [] { Navigation::push<UserListViewMini>(); }));
    // Creates the settings button, which the conference bar below and showSession() both need.
    initMediaSettings();
    initGroups();

    bind<ConferenceStartupViewMiniMediator, ConferenceStartupViewMini>(
        [this] { setBar({_toConferenceBut}); });
    bind<ConferenceViewMiniMediator, ConferenceViewMini>([this] {
        setBar({_backButton, _chatBut, _settingsBut, _toMembersBut, _menuButton});
    });
    bind<UserListViewMiniMediator, UserListViewMini>([this] {
        setBar({_backButton, _menuButton});
    });
}

void ConferenceNavigatorMediatorMini::initMediaSettings()
{
    _settingsBut = navigator()->keep(new MediaInfoCalloutButton);
    const auto showSwitches = [this] {
        _settingsBut->setStreamAudio(app().mediaConnector()->audioEnabled());
        _settingsBut->setStreamVideo(app().mediaConnector()->videoEnabled());
    };
    showSwitches();
    listen(AUDIO_ENABLED_CHANGED, showSwitches);
    listen(VIDEO_ENABLED_CHANGED, showSwitches);

    // The same switch as the session button, but the result is dropped, so ending the conference
    // here leaves the user on this screen.
    on(_settingsBut, ViewEvent::MODE_CHANGE, [] { leaveOrRejoin(); });
    // The medium tells which switch was moved; an event with another medium changes nothing.
    on(_settingsBut, ViewEvent::CHANGE, [](const auto& value, const QString& medium) {
        if (medium == MediaInfoCalloutButton::AUDIO)
            app().mediaConnector()->setAudioEnabled(std::get<bool>(value));
        else if (medium == MediaInfoCalloutButton::VIDEO)
            app().mediaConnector()->setVideoEnabled(std::get<bool>(value));
    });
}

void ConferenceNavigatorMediatorMini::showSession(bool running)
{
    _chatBut->setIcon(running ? IS::endSessionIcon_35x30 : IS::newSessionIcon_35x30);
    _toConferenceBut->setVisible(running);
    _settingsBut->setConnected(running);
    // The group is dereferenced only while running, so the connector must have a last group by the
    // time it reports that it runs.
    _settingsBut->setGroupName(running ? app().mediaConnector()->lastConnectedGroup()->title.get()
                                       : MediaInfoCalloutButton::NO_GROUP);
}

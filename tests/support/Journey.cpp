/*
 * Runs the application inside the test process, with a clock that the test moves, synthetic
 * devices and a record of the pages meant for the browser. start builds it, signIn and signOut
 * work the screens as a user would, and quit takes it down. A later start is given the same
 * storage path, so it finds what the run before has kept.
 */
#include "support/Journey.h"

#include "core/Main.h"
#include "core/model/signin/UserDataProxy.h"
#include "core/notifications/ViewNotification.h"
#include "platform/ui/ViewNavigator.h"
#include "standin/SyntheticDevices.h"

#include <QUrl>

Journey::Journey() = default;

Journey::~Journey()
{
    quit();
}

void Journey::start(const Device& device, const QString& appId)
{
    quit();
    LaunchOptions options = LaunchOptions::parse(clientArguments);
    options.appId = appId;
    options.screen = device.screen;
    options.dpi = device.dpi;
    options.storage = storage.path();
    _root = std::make_unique<Main>(options, [this](Runtime& runtime) {
        runtime.openInBrowser = [this](const QUrl& url) { browsed << url.toEncoded(); };
        // Runs last, so a test can replace what was set above.
        if (prepareRuntime)
            prepareRuntime(runtime);
    });
    devices = std::make_shared<standin::SyntheticDevices>();
    MediaDevices::install(devices);
    _root->stage().activateWindow();
    settle();
}

void Journey::quit()
{
    // The application goes before the devices it uses.
    _root.reset();
    devices.reset();
    settle();
}

void Journey::signIn(const QString& userName, const QString& password)
{
    type("loginText", userName);
    type("passwordText", password);
    tap("loginBut");
    waitUntil([] { return app().getUserDataProxy()->isLoggedIn(); }, "the sign-in of " + userName);
    // The agreement needs a tap only until it has been accepted in this run.
    if (!app().getUserDataProxy()->termsAccepted())
        tap("Accept");
    waitFor("logoutContentMenuItem");
}

void Journey::signOut()
{
    send(ViewNotification::POP_TO_MENU);
    tap("logoutContentMenuItem");
    waitFor("loginText");
}

void Journey::advance(qint64 milliseconds)
{
    // Work under way may still set timers, and these must be set before the clock moves.
    settle();
    clock.advance(milliseconds);
    settle();
}

ViewNavigator& Journey::navigator() const
{
    return _root->navigator();
}

View* Journey::activeView() const
{
    return navigator().activeView();
}

QString Journey::viewType() const
{
    const auto* typed = dynamic_cast<const ITypedView*>(activeView());
    // Empty also when no view is active, since the cast of a null pointer gives null.
    return typed ? typed->viewType() : QString();
}

void Journey::waitForView(const QString& type) const
{
    waitUntil([&] { return viewType() == type; }, "the screen " + type);
}

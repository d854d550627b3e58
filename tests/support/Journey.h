// The fixture of a journey: the real application on a stand-in server, with a clock that only the
// test moves. support/Screen.h has the steps that look, tap and type.
#pragma once

#include "core/facade/ApplicationFacade.h"
#include "platform/base/Clock.h"
#include "standin/Server.h"
#include "support/Screen.h"

#include <QTemporaryDir>

class Main;
class Runtime;
class View;
class ViewNavigator;

namespace standin {
class SyntheticDevices;
}

struct Device {
    const char* name;
    QSize screen;
    int dpi = 160;
};

inline constexpr Device PHONE{"Phone", {360, 640}};
inline constexpr Device TABLET{"Tablet", {1024, 768}};

inline void PrintTo(const Device& device, std::ostream* out)
{
    *out << device.name;
}

/// An application id of each edition.
namespace AppId {
inline constexpr Word VELTO{"com.mobile.velto"};
inline constexpr Word VELTO_TEST{"com.vantorilabs.QELDEV"};
inline constexpr Word VELTO_CDS{"com.vantorilabs.QELCDS"};
inline constexpr Word TANIX{"com.vantorilabs.Tanixnova"};
inline constexpr Word DUV{"com.vantorilabs.DUV"};
inline constexpr Word KORVA{"com.korva.mobile"};
inline constexpr Word ALL[] = {VELTO, VELTO_TEST, VELTO_CDS, TANIX, DUV, KORVA};
} // namespace AppId

class Journey : public testing::Test {
public:
    Journey();
    ~Journey() override;

    /// Starts the application, in place of a running one and on the same storage.
    void start(const Device& device = TABLET, const QString& appId = AppId::VELTO);
    void quit();
    /// From the sign-in screen, through the agreement if it comes, to the main menu.
    void signIn(const QString& userName = "demo", const QString& password = "demo");
    /// From any screen back to the sign-in screen, by the main menu's tile.
    void signOut();

    /// Moves the clock, and lets the application settle before and after.
    void advance(qint64 milliseconds);

    Main& root() const { return *_root; }
    ViewNavigator& navigator() const;
    View* activeView() const;
    /// The type of the screen on display.
    QString viewType() const;
    void waitForView(const QString& type) const;
    bool isPhone() const { return app().isMini(); }

    /// Sends a notification as a mediator would, and lets the application settle.
    template <class Body>
    void send(Notification<Body> notification, std::type_identity_t<Body> body = {},
              const QString& type = {})
    {
        Notifier::sendNotification(notification, std::move(body), type);
        settle();
    }

    ManualClock clock;
    standin::Server server;
    /// They lead the next start to that server.
    QStringList clientArguments = server.clientArguments();
    const QTemporaryDir storage;
    /// The running application's camera, microphone and speaker.
    std::shared_ptr<standin::SyntheticDevices> devices;
    /// The addresses that the application has handed to the device's browser.
    QStringList browsed;
    /// May change the device facts of the next start.
    std::function<void(Runtime&)> prepareRuntime;

private:
    std::unique_ptr<Main> _root;
};

/// A journey that runs once on a phone and once on a tablet:
///
///     class Worklists : public DeviceJourney {};
///     ON_PHONE_AND_TABLET(Worklists);
///     TEST_P(Worklists, ShowTheUnreviewedExams) { start(); … }
class DeviceJourney : public Journey, public testing::WithParamInterface<Device> {
public:
    void start(const QString& appId = AppId::VELTO) { Journey::start(GetParam(), appId); }
};

#define ON_PHONE_AND_TABLET(Suite)                                                                 \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(PHONE, TABLET),                              \
                             testing::PrintToStringParamName())
/// For what only one of them has.
#define ON_PHONE(Suite)                                                                            \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(PHONE), testing::PrintToStringParamName())
#define ON_TABLET(Suite)                                                                           \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(TABLET), testing::PrintToStringParamName())

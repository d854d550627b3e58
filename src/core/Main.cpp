/*
 * Brings up one run of the application: the shared records are cleared before the facade starts,
 * and the window is shown last.
 */
#include "core/Main.h"

#include "core/facade/ApplicationFacade.h"
#include "objects/alerts/Alerts.h"
#include "platform/device/Platform.h"
#include "records/core/AppBuild.h"
#include "records/signin/UserData.h"
#include "services/graphic/DisplayService.h"

namespace {

constexpr int ALERT_TIME_OUT = 7000;

} // namespace

Main::Main(const LaunchOptions& options, const std::function<void(Runtime&)>& prepare)
    : _runtime(options), _stage(options.screen), _facade(std::make_unique<ApplicationFacade>())
{
    // Runs before the resets and the startup, so these already meet the changed runtime; an empty
    // function is skipped.
    if (prepare)
        prepare(_runtime);
    AppBuild::reset();
    AppData::reset();
    UserData::clear();
    ScreenDensityProvider::install();

    _facade->startup(this);
    _stage.setWindowTitle(DescriptorParser::appName());
    _stage.show();
}

// Defined where ApplicationFacade is complete, as the unique_ptr needs; the facade is destroyed
// first, then the stage, then the runtime.
Main::~Main() = default;

ViewNavigator& Main::navigator()
{
    return *_facade->mainNavigator();
}

void Main::showAlert(const QString& text, const QString& title)
{
    AlertManager(&_stage).showAlert(text, title, true, ALERT_TIME_OUT);
}

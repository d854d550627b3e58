/*
 * Copies the settings to the screen and then writes the user's changes back, with times in hours
 * on the screen and in milliseconds in the settings.
 */
#include "core/view/signin/SettingsViewMediators.h"

#include "core/model/core/SettingsProxy.h"
#include "platform/base/Convert.h"
#include "services/date/TimeService.h"
#include "views/settings/SettingsView.h"

void SettingsViewMediator::configView()
{
    using namespace TimeService;
    ViewMediatorBase::configView();
    auto* screen = viewAs<SettingsView>();
    SettingsProxy* settings = app().getSettingsProxy();

    screen->setAutologoutPolicy(settings->autologoutPolicy());
    // The range comes before the value, so a control that holds its value within limits already
    // has the right ones.
    screen->setAutologoutRange(convertMillisecondsToHours(settings->autologoutMinTimeout()),
                               convertMillisecondsToHours(settings->autologoutMaxTimeout()));
    screen->setAutologoutTimeout(convertMillisecondsToHours(settings->autologoutTimeout()));
    screen->setContentLimit(settings->contentLimitSize());
    screen->setAnonymize(settings->anonymize());

    // Connected after the screen is filled, so filling it does not write back.
    on(screen, ViewEvent::AUTOLOGOUT_CHANGED,
       [=] { settings->setAutologoutPolicy(screen->autologoutPolicy()); });
    on(screen, ViewEvent::AUTOLOGOUT_TIMOUT_CHANGED, [=] {
        // Two hours on the screen become 7,200,000 here. A signed 32-bit value has room for 596
        // whole hours, so the longest timeout must not exceed that.
        settings->setAutologoutTimeout(
            toInt32(convertHoursToMilliseconds(screen->autologoutTimeout())));
    });
    on(screen, ViewEvent::CONTENT_LIMIT_CAHNGED,
       [=] { settings->setContentLimitSize(screen->contentLimit()); });
    on(screen, ViewEvent::SETTINGS_CHANGED, [=](bool value, const QString& name) {
        if (name == SettingName::ANONYMIZE)
            settings->setAnonymize(value);
    });
}

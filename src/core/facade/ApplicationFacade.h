#pragma once

#include "core/facade/IApplicationFacade.h"

class Main;
class ViewNavigator;

/// The application's bus, with the command map installed. The root object owns it.
class ApplicationFacade : public IApplicationFacade {
public:
    static constexpr Notification<Main*> STARTUP{"startup"};

    ApplicationFacade();

    static ApplicationFacade& getInstance() { return static_cast<ApplicationFacade&>(facade()); }

    void startup(Main* root) { sendNotification(STARTUP, root); }

    /// Null until start-up has built it.
    ViewNavigator* mainNavigator() const;
    /// Whether this run uses the phone layouts.
    bool isMini() const;

private:
    void registerCommands();
};

/// How commands, mediators and proxies reach the models: `app().dicomLibrary()`.
inline ApplicationFacade& app()
{
    return ApplicationFacade::getInstance();
}

// Which command runs for which notification, by area.
#include "core/facade/ApplicationFacade.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/notifications/DSNotification.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/GroupNotification.h"
#include "core/notifications/LoginNotification.h"
#include "core/notifications/MediaNotification.h"
#include "core/notifications/ModeNotification.h"
#include "core/notifications/OrderExamNotification.h"
#include "core/notifications/PlayNotification.h"
#include "core/notifications/SelectNotification.h"
#include "core/notifications/ServiceNotification.h"
#include "core/notifications/SettingsNotification.h"
#include "core/notifications/ToolNotification.h"
#include "core/notifications/ViewNotification.h"

// Core
#include "core/controller/core/ClearProxyCommand.h"
#include "core/controller/core/NavigationCommands.h"
#include "core/controller/core/StartupCommands.h"

// Sign-in

// Study library

// Viewing tools and cine play

// Viewer

// Worklists

// Archive search and moves

// Reports and priors

// Sharing

// Conference

// Groups

// Order exam and decision support

// My patients

void ApplicationFacade::registerCommands()
{
    // Core
    registerCommand<ApplicationStartupCommand>(STARTUP);
    registerCommand<OpenViewCommand>(ViewNotification::CHANGE_VIEW);
    registerCommand<PopViewCommand>(ViewNotification::POP_VIEW);
    registerCommand<PopToMenuCommand>(ViewNotification::POP_TO_MENU);
    registerCommand<ClearProxyCommand>(ServiceNotification::CLEAR_PROXY);

    // Sign-in

    // Study library

    // Viewing tools and cine play

    // Viewer

    // Worklists

    // Archive search and moves

    // Reports and priors

    // Sharing

    // Conference

    // Groups

    // Order exam and decision support

    // My patients
}

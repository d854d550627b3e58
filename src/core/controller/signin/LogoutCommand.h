#pragma once

#include "platform/bus/Command.h"

/// Stops whatever runs for the signed-in user and leaves nothing of their patients for the next
/// one. It reaches every registered model that is an ISessionModel or an IClearable. The server is
/// not told.
class LogoutCommand : public Command {
public:
    void execute();
};

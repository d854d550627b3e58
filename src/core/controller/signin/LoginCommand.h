#pragma once

#include "platform/bus/Command.h"
#include "records/signin/UserData.h"
#include "services/net/SimpleDataLoader.h"

/// Asks the server to sign the user in. The outcome is the status of the UserDataProxy; the session
/// itself is the cookie that the HTTP client keeps.
class LoginCommand : public Command {
public:
    void execute(const UserAData& credentials);

private:
    SimpleDataLoader _loader;
};

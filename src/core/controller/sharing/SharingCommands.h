// Open the share screen, and pass its requests to the sharing model.
#pragma once

#include "platform/bus/Command.h"
#include "records/sharing/SharedStudyUserData.h"

/// Refuses, with a message, the studies that are not the user's to share.
class OpenShareStudyCommand : public Command {
public:
    void execute(OpenShareStudyInstruction instruction);
};

class LoadSharedUserListCommand : public Command {
public:
    void execute(const QString& nodeID);
};

class ShareStudyCommand : public Command {
public:
    void execute(const ShareStudyInstruction& instruction);
};

class AddGuestUserCommand : public Command {
public:
    void execute(const ShareStudyInstruction& instruction);
};

class LoadUserNamesListCommand : public Command {
public:
    void execute();
};

/// Does nothing unless a `ShareStudiesProxy` is registered.
class LoadSharedUsersListInShareStudyProxyCommand : public Command {
public:
    void execute(const QString& nodeID);
};

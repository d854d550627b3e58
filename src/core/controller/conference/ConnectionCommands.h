// Joining and leaving a conference, and what the rest of the application does about it.
#pragma once

#include "platform/bus/Command.h"
#include "records/Fwd.h"

/// Null rejoins the last group.
class ConnectToGroupCommand : public Command {
public:
    void execute(const GroupPtr& group) { connectToGroup(group); }

protected:
    static void connectToGroup(const GroupPtr& group);
};

/// Without a mode, an own group of that title wins over a shared one.
class ConnectToGroupByNameCommand : public ConnectToGroupCommand {
public:
    void execute(const QString& title, const QString& mode);

private:
    static GroupPtr findGroupByName(const QString& title, const QString& mode);
};

class DisconnectCommand : public Command {
public:
    void execute();
};

class SelectUserByIdCommand : public Command {
public:
    void execute(const QString& id);
};

class MediaStatusChangedCommand : public Command {
public:
    void execute(const QString& status);
};

/// A viewer sees the group's studies only while the room has a presenter.
class SuperUserChangedCommand : public Command {
public:
    void execute(const UserNetPtr& presenter);
};

/// Gives the new role its synchronisation commands, its studies and its tools.
class UserTypeChangedCommand : public Command {
public:
    void execute(const QString& type);

    /// Has the library offer what the user's role may see in the current group.
    static void offerStudies();
};

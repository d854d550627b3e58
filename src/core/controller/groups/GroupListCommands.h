// The commands that load, choose from and update the lists of groups.
#pragma once

#include "platform/bus/Command.h"
#include "records/groups/GroupInfo.h"

class LoadGroupListCommand : public Command {
public:
    void execute();
};

/// An empty text switches to the other mode.
class ChangeGroupModeCommand : public Command {
public:
    void execute(const QString& mode);
};

class SelectGroupCommand : public Command {
public:
    void execute(const QString& id, const QString& mode);
};

class UpdateGroupListFromNewSourceCommand : public Command {
public:
    void execute(const GroupLists& lists);
};

class UpdateGroupInfoFromBasicGroupInfoCommand : public Command {
public:
    void execute(const BasicGroupPtr& group, const QString& mode);
};

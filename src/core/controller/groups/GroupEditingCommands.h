// Pass the group screens' requests to the `GroupEditingProxy`.
#pragma once

#include "platform/bus/Command.h"
#include "records/groups/EditingGroupInfo.h"

class AddNewGroupCommand : public Command {
public:
    // The instruction comes before the id here, the reverse of the order in which
    // GroupEditingProxy::addNewGroup takes them.
    void execute(const NewGroupInstruction& instruction, const QString& temporaryId);
};

class RemoveGroupCommand : public Command {
public:
    void execute(const QString& groupId);
};

class ViewGroupCommand : public Command {
public:
    void execute(const QString& groupId);
};

class EditGroupCommand : public Command {
public:
    // Needs no separate id, because the instruction's own groupId names the group.
    void execute(const EditGroupInstruction& instruction);
};

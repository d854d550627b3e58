/*
 * Forwards requests to add, remove, view and edit groups to GroupEditingProxy, keeping no state
 * and checking nothing on the way.
 */
#include "core/controller/groups/GroupEditingCommands.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/groups/GroupEditingProxy.h"

void AddNewGroupCommand::execute(const NewGroupInstruction& instruction, const QString& temporaryId)
{
    app().getGroupEditingProxy()->addNewGroup(temporaryId, instruction);
}

void RemoveGroupCommand::execute(const QString& groupId)
{
    app().getGroupEditingProxy()->removeGroup(groupId);
}

void ViewGroupCommand::execute(const QString& groupId)
{
    app().getGroupEditingProxy()->viewGroup(groupId);
}

void EditGroupCommand::execute(const EditGroupInstruction& instruction)
{
    // The id is read out of the instruction, which is then passed on whole.
    app().getGroupEditingProxy()->editGroup(instruction.groupId, instruction);
}

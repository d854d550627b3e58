/*
 * Passes requests about the group lists to GroupProxy and changes of the mode to GroupModeProxy,
 * holding no state itself.
 */
#include "core/controller/groups/GroupListCommands.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/groups/GroupProxy.h"

void LoadGroupListCommand::execute()
{
    app().getGroupProxy()->loadGroupList();
}

void ChangeGroupModeCommand::execute(const QString& mode)
{
    if (mode.isEmpty())
        app().getGroupModeProxy()->switchMode();
    else
        app().getGroupModeProxy()->setMode(mode);
}

void SelectGroupCommand::execute(const QString& id, const QString& mode)
{
    app().getGroupProxy()->setSelectedGroupId(id, mode);
}

void UpdateGroupListFromNewSourceCommand::execute(const GroupLists& lists)
{
    // The two lists are handled separately: one that is absent leaves its mode untouched, while
    // one that is present but empty is still passed on.
    if (lists.own)
        app().getGroupProxy()->setGroupListFromVector(*lists.own, GroupMode::OWN);
    if (lists.shared)
        app().getGroupProxy()->setGroupListFromVector(*lists.shared, GroupMode::SHARED);
}

void UpdateGroupInfoFromBasicGroupInfoCommand::execute(const BasicGroupPtr& group,
                                                       const QString& mode)
{
    // The group is dereferenced, so it must not be null.
    app().getGroupProxy()->updateGroupFromBasicInfo(*group, mode);
}

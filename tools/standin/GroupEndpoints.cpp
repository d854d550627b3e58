#include "GroupEndpoints.h"

#include "LibraryEndpoints.h"
#include "SharingEndpoints.h"

namespace standin {

namespace {

QString groupElement(World& world, const Group& group)
{
    QString users;
    for (const QString& id : group.memberIds)
        users += userElement("user", world.account(id));
    QString studies;
    for (const QString& nodeId : group.nodeIds)
        studies += element("study", {{"nid", nodeId}});
    return element("group",
                   {{"id", group.id}, {"title", group.title}, {"serverName", group.room()}},
                   userElement("owner", world.account(group.ownerId)) +
                       element("shared_users", {}, users) + element("shared_studies", {}, studies));
}

QString groupLists(Call& call)
{
    QString own;
    QString shared;
    for (const Group& group : call.world.state<Groups>().all) {
        if (group.ownerId == call.account->id)
            own += groupElement(call.world, group);
        else if (group.memberIds.contains(call.account->id))
            shared += groupElement(call.world, group);
    }
    return element("groups", {}, element("own", {}, own) + element("shared", {}, shared));
}

Reply groupStudies(Call& call)
{
    const Group* group = call.world.state<Groups>().find(call.tail);
    const QString& caller = call.account->id;
    if (!group || (group->ownerId != caller && !group->memberIds.contains(caller)))
        return Reply::requestError("Unknown group");
    std::vector<Study*> studies;
    for (const QString& nodeId : group->nodeIds) {
        if (Study* study = call.world.study(nodeId))
            studies.push_back(study);
    }
    return lendStudies(call, studies);
}

} // namespace

Group* Groups::find(const QString& id)
{
    const auto found = std::ranges::find(all, id, &Group::id);
    return found == all.end() ? nullptr : &*found;
}

void addGroupEndpoints(Router& router)
{
    router.get("avc-group/list", [](Call& call) { return Reply::xml(groupLists(call)); });
    router.get("studies/group_*", groupStudies);
}

} // namespace standin

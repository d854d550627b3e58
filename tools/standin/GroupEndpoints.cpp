/*
 * Keeps the sessions that users share and answers requests to list, add, view, edit and delete
 * them. All of them live in the world's Groups state, and the tail of the path names the one that
 * is meant. View, edit and delete pass through forOwner, which hands a group on only to its owner;
 * listing and fetching studies also admit members.
 */
#include "GroupEndpoints.h"

#include "LibraryEndpoints.h"
#include "SharingEndpoints.h"

namespace standin {

namespace {

// Study ids are written out as stored, even if no such study exists; groupStudies, by contrast,
// leaves those out.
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
        // An owner who is also among the members sees the session once, under own.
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
    // An unknown session and one that the caller may not see get the same reply, so the reply does
    // not reveal which ids exist.
    if (!group || (group->ownerId != caller && !group->memberIds.contains(caller)))
        return Reply::requestError("Unknown group");
    std::vector<Study*> studies;
    for (const QString& nodeId : group->nodeIds) {
        if (Study* study = call.world.study(nodeId))
            studies.push_back(study);
    }
    return lendStudies(call, studies);
}

QString success(const QString& message)
{
    return element("request_success", {{"message", message}});
}

/// False for a request without a title.
bool fillFromRequest(Group& group, const Request& request)
{
    // Checked before anything is written, so a refused edit leaves the session as it was.
    if (request["title"].isEmpty())
        return false;
    group.title = request["title"];
    // Blank entries and repeats are dropped: "5,,7,5" becomes 5 and 7.
    group.memberIds = request["sharedUsers"].split(',', Qt::SkipEmptyParts);
    group.memberIds.removeDuplicates();
    group.nodeIds = request["sharedStudies"].split(',', Qt::SkipEmptyParts);
    return true;
}

Reply missingTitle()
{
    return Reply::requestError("A session needs a title.");
}

Reply addGroup(Call& call)
{
    Groups& groups = call.world.state<Groups>();
    Group group{.ownerId = call.account->id};
    if (!fillFromRequest(group, call.request))
        return missingTitle();
    // Numbered only once the title is accepted. The counter never goes back, so the id of a
    // deleted session is not given out again.
    group.id = QString::number(++groups.lastId);
    groups.all.push_back(group);
    return Reply::xml(groupLists(call) + success("The session has been created."));
}

Reply viewGroup(Call& call, Group& group)
{
    return Reply::xml(groupElement(call.world, group));
}

Reply editGroup(Call& call, Group& group)
{
    return fillFromRequest(group, call.request) ? viewGroup(call, group) : missingTitle();
}

Reply deleteGroup(Call& call, Group&)
{
    // Compares with the id from the path and not with the Group passed in: that one lies in the
    // same vector, and erasing moves other groups into its place.
    std::erase_if(call.world.state<Groups>().all,
                  [&](const Group& group) { return group.id == call.tail; });
    return Reply::xml(groupLists(call) + success("The session has been deleted."));
}

Handler forOwner(Reply (*handler)(Call&, Group&))
{
    return [handler](Call& call) {
        Group* group = call.world.state<Groups>().find(call.tail);
        return group && group->ownerId == call.account->id
                   ? handler(call, *group)
                   : Reply::requestError("That is not one of your sessions.");
    };
}

} // namespace

// The pointer leads into the vector, so adding or erasing a group can invalidate it.
Group* Groups::find(const QString& id)
{
    const auto found = std::ranges::find(all, id, &Group::id);
    return found == all.end() ? nullptr : &*found;
}

void addGroupEndpoints(Router& router)
{
    router.get("avc-group/list", [](Call& call) { return Reply::xml(groupLists(call)); });
    const QStringList content{"title", "sharedUsers", "sharedStudies"};
    router.get("avc-group/add", addGroup).needs(content);
    router.get("avc-group/view/*", forOwner(viewGroup));
    // An edit replaces title, members and studies together, so it needs the same full content as
    // an addition.
    router.get("avc-group/edit/*", forOwner(editGroup)).needs(content);
    router.get("avc-group/delete/*", forOwner(deleteGroup));
    router.get("studies/group_*", groupStudies);
}

} // namespace standin

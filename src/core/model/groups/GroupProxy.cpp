/*
 * Keeps the user's own and shared group lists, each with its selected id, and refills them from
 * the server. An answer goes from the loader to onAnswer, which checks and parses it, replaces the
 * lists it brings and reports the status last. A mode word picks the list, and the current mode is
 * looked up in the mode proxy anew at each call. That proxy, also implemented here, holds the mode
 * and tells listeners when it changes.
 */
#include "core/model/groups/GroupProxy.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/core/AccessesModelProxy.h"
#include "core/notifications/GroupNotification.h"
#include "core/notifications/ModeNotification.h"
#include "services/parsers/groups/GroupsParser.h"

namespace {

constexpr Word NOT_LOADED_TEXT{"not loaded"};

// Turns CURRENT into the mode it stands for now. The map of listings is reached through this, so
// CURRENT never becomes a key, and listeners are told the resolved mode.
QString resolved(const QString& mode)
{
    return mode == GroupMode::CURRENT ? app().getGroupModeProxy()->mode() : mode;
}

} // namespace

GroupProxy::GroupProxy() : Proxy(NAME)
{
    _loader.setHandlers([this](const QString& text) { onAnswer(text); },
                        [this](const QString&) { setStatus(Status::ERROR, "Stream error."); });
}

GroupProxy::Listing& GroupProxy::listing(const QString& mode)
{
    // The first use of a mode creates its empty listing, so there is no missing list to handle.
    return _listings[resolved(mode)];
}

const CollectionPtr<GroupPtr>& GroupProxy::getGroupList(const QString& mode)
{
    return listing(mode).groups;
}

void GroupProxy::setGroupListFromVector(GroupList groups, const QString& mode)
{
    // Read before the move, which takes the groups away. The list has to be in place before the
    // selection, since setSelectedGroupId looks the id up in it; an empty list clears the
    // selection.
    const QString firstId = groups.empty() ? QString() : groups.front()->id;
    getGroupList(mode)->setSource(std::move(groups));
    sendNotification(GroupNotification::GROUP_LIST_UPDATED, {}, resolved(mode));
    setSelectedGroupId(firstId, mode);
}

GroupPtr GroupProxy::getGroupByIdAndGroupMode(const QString& id, const QString& mode)
{
    const GroupList& groups = getGroupList(mode)->source();
    const auto found = std::ranges::find(groups, id, &GroupInfo::id);
    return found == groups.end() ? nullptr : *found;
}

void GroupProxy::updateGroupFromBasicInfo(const BasicGroupInfo& info, const QString& mode)
{
    for (const GroupPtr& group : GroupList(getGroupList(mode)->source())) {
        if (group->id != info.id)
            continue;
        group->studyList = info.studyList;
        group->userList = info.userList;
        group->title = info.title;
    }
}

QString GroupProxy::getSelectedGroupId(const QString& mode)
{
    return listing(mode).selectedId;
}

// An id that is not in the list clears the selection. Listeners are told in any case, then with a
// null group.
void GroupProxy::setSelectedGroupId(const QString& id, const QString& mode)
{
    const GroupPtr group = getGroupByIdAndGroupMode(id, mode);
    listing(mode).selectedId = group ? id : QString();
    sendNotification(GroupNotification::GROUP_SELECTED, group, resolved(mode));
}

void GroupProxy::loadGroupList()
{
    _loader.load(app().getAccessesProxy()->groupsListAddress());
    setStatus(Status::LOADING, "loading...");
}

void GroupProxy::onAnswer(const QString& text)
{
    const std::optional<Xml> root = Xml::parse(text);
    if (!root)
        return setStatus(Status::ERROR, GroupsParser::DATA_ERROR);
    if (const QString error = GroupsParser::getErrors(*root); !error.isEmpty())
        return setStatus(Status::ERROR, error);

    const GroupLists lists = GroupsParser::parse(*root);
    // A list absent from the answer leaves the old one standing, while an empty one replaces it.
    if (lists.own)
        setGroupListFromVector(*lists.own, GroupMode::OWN);
    if (lists.shared)
        setGroupListFromVector(*lists.shared, GroupMode::SHARED);
    setStatus(Status::COMPLETE, GroupsParser::getReqSuccesMessage(*root));
}

void GroupProxy::stopLoadGroupList()
{
    // Without this, stopping when nothing runs would turn a COMPLETE or ERROR status into
    // NOT_LOADED.
    if (!_loader.isLoading())
        return;
    _loader.close();
    setStatus(Status::NOT_LOADED, NOT_LOADED_TEXT);
}

void GroupProxy::clear()
{
    stopLoadGroupList();
    setGroupListFromVector({}, GroupMode::OWN);
    setGroupListFromVector({}, GroupMode::SHARED);
    // Needed when no load was running; after a stopped one the status is already set and the call
    // does nothing.
    setStatus(Status::NOT_LOADED, NOT_LOADED_TEXT);
}

void GroupProxy::setStatus(Word status, const QString& information)
{
    // A repeated status is dropped together with its text.
    if (status == _state.status)
        return;
    _state = {status, information};
    sendNotification(GroupNotification::GROUP_LOADING_STATUS_CHANGED, status);
}

void GroupModeProxy::setMode(const QString& mode)
{
    // Setting the mode already in force sends nothing.
    if (mode == _mode || !GroupMode::confirmMode(mode))
        return;
    _mode = mode;
    sendNotification(ModeNotification::GROUP_MODE_CHANGED, mode);
}

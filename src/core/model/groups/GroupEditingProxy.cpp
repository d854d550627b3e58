/*
 * Sends the requests that add, remove, view or edit a single group, several at a time, with a cell
 * per request that pairs a record with its own loader. The four public calls differ in address,
 * operation word and content, and meet in request; the answer then runs through onAnswer and apply
 * to finish. The list of cells is the shared state: a record can be found by its group id as long
 * as its cell is listed. A finished cell leaves the list, except after a remove, view or edit
 * whose answer held an error; the next request for that group takes it up again.
 */
#include "core/model/groups/GroupEditingProxy.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/core/AccessesModelProxy.h"
#include "core/notifications/GroupNotification.h"
#include "services/parsers/groups/GroupsParser.h"

using namespace GroupEditingOperationType;
using namespace GroupNotification;

// What the shared request code looks up by operation word: the notification that reports the
// status, and the texts shown while loading and when no answer comes.
struct GroupEditingProxy::Kind {
    Word operation;
    Notification<EditingGroupPtr> statusChanged;
    const char* loadingText;
    const char* unreachableText;
    /// Its answer holds the one group, not the lists.
    bool bringsGroup;
};

// The word must be one of the four in the table, since the result of the search is dereferenced as
// it is. A new operation needs its row here first.
const GroupEditingProxy::Kind& GroupEditingProxy::kindOf(const QString& operation)
{
    static constexpr Kind KINDS[] = {
        {ADD, ADDING_NEW_GROUP_STATUS_CHANGED, "Adding...", "connection error", false},
        {REMOVE, REMOVING_GROUP_STATUS_CHANGED, "Removing...", "connection error", false},
        {VIEW, VIEWING_GROUP_STATUS_CHANGED, "Loading information...", "Stream error", true},
        {EDIT, EDITING_GROUP_STATUS_CHANGED, "Editing...", "Stream error", true},
    };
    return *std::ranges::find_if(KINDS,
                                 [&](const Kind& kind) { return kind.operation == operation; });
}

// Null when no cell has the id; if several have it, the first one counts.
GroupEditingProxy::CellPtr GroupEditingProxy::cellOf(const QString& groupId) const
{
    const auto found = std::ranges::find_if(
        _cells, [&](const CellPtr& cell) { return cell->editingGroupInfo->groupId == groupId; });
    return found == _cells.end() ? nullptr : *found;
}

EditingGroupPtr GroupEditingProxy::getEditingGroupInfo(const QString& groupId) const
{
    const CellPtr cell = cellOf(groupId);
    return cell ? cell->editingGroupInfo : nullptr;
}

void GroupEditingProxy::addNewGroup(const QString& temporaryId, const NewGroupInstruction& content)
{
    // The temporary id names the record on this side and is not sent, whereas the other three
    // calls append the group id to the address.
    request(temporaryId, ADD, app().getAccessesProxy()->creatingGroupsAddress(), &content);
}

void GroupEditingProxy::removeGroup(const QString& groupId)
{
    request(groupId, REMOVE, app().getAccessesProxy()->deletingGroupsAddress() + groupId);
}

void GroupEditingProxy::viewGroup(const QString& groupId)
{
    request(groupId, VIEW, app().getAccessesProxy()->viewGroupAddress() + groupId);
}

void GroupEditingProxy::editGroup(const QString& groupId, const NewGroupInstruction& content)
{
    request(groupId, EDIT, app().getAccessesProxy()->editGroupAddress() + groupId, &content);
}

void GroupEditingProxy::request(const QString& groupId, Word operation, const QString& address,
                                const NewGroupInstruction* content)
{
    // An add opens a new cell even if its id is already listed. The others look for a cell that an
    // earlier refusal left behind, so that its holders see the new attempt in the same record.
    CellPtr cell = operation == ADD ? nullptr : cellOf(groupId);
    if (cell && cell->editingGroupInfo->status == Status::LOADING)
        return;
    if (!cell) {
        cell = _cells.emplace_back(std::make_shared<EditingGroupCell>());
        cell->editingGroupInfo = std::make_shared<EditingGroupInfo>(EditingGroupInfo{groupId});
    }
    cell->editingGroupInfo->operation = operation;

    SimpleDataLoader& loader = cell->loader;
    if (content) {
        loader.registerVariable("title", content->groupTitle);
        loader.registerVariable("sharedUsers", content->shareWith);
        loader.registerVariable("sharedStudies", content->studyList);
    }
    // The cell owns the loader and the loader holds the handlers, so a shared pointer in them
    // would keep the cell alive through itself. The pointer locked for a call keeps the cell alive
    // while finish takes it off the list.
    const std::weak_ptr weak = cell;
    loader.setHandlers([=, this](const QString& text) { onAnswer(weak.lock(), text); },
                       [=, this](const QString&) {
                           finish(weak.lock(), Status::ERROR, kindOf(operation).unreachableText);
                       });
    loader.load(address);
    setStatus(groupId, Status::LOADING, kindOf(operation).loadingText);
}

void GroupEditingProxy::onAnswer(const CellPtr& cell, const QString& text)
{
    EditingGroupInfo& record = *cell->editingGroupInfo;
    const std::optional<Xml> root = Xml::parse(text);
    QString error = root ? GroupsParser::getErrors(*root) : GroupsParser::DATA_ERROR;
    // An empty group would fill the form, and the next save would store it.
    if (root && error.isEmpty() && kindOf(record.operation).bringsGroup && !root->child("group"))
        error = GroupsParser::DATA_ERROR;

    // The argument is evaluated before the call, so apply has sent its notification and filled the
    // record by the time listeners hear of COMPLETE. A failed add gives up its cell, while the
    // other operations keep theirs with the error.
    if (root && error.isEmpty())
        finish(cell, Status::COMPLETE, apply(record, *root));
    else if (record.operation == ADD)
        finish(cell, Status::ERROR, error);
    else
        setStatus(record.groupId, Status::ERROR, error);
}

// Add and remove bring whole lists, which are passed on and not stored in the record. View and
// edit store the group in the record, but only an edit also passes it on, to update the user's own
// list.
QString GroupEditingProxy::apply(EditingGroupInfo& record, const Xml& answer)
{
    QString message = GroupsParser::getReqSuccesMessage(answer);
    if (!kindOf(record.operation).bringsGroup) {
        sendNotification(UPDATE_GROUP_LIST_FROM_NEW_SOURCE, GroupsParser::parse(answer));
        return message;
    }
    record.baseGroupInfo = GroupsParser::parseBaseGroupInformation(answer);
    if (record.operation == VIEW)
        return "Complete";
    sendNotification(UPDATE_GROUP_INFO_FROM_BASIC_GROUP_INFO, record.baseGroupInfo, GroupMode::OWN);
    return message.isEmpty() ? "Group has been successfully updated." : message;
}

void GroupEditingProxy::finish(const CellPtr& cell, Word status, const QString& information)
{
    // The status goes out while the cell is still listed, because setStatus finds the record
    // through the list.
    setStatus(cell->editingGroupInfo->groupId, status, information);
    // A listener may have given the cell its next request.
    if (!cell->loader.isLoading())
        std::erase(_cells, cell);
}

void GroupEditingProxy::setStatus(const QString& groupId, Word status, const QString& information)
{
    // The local pointer keeps the record alive even if a listener makes the list drop its cell.
    if (const EditingGroupPtr record = getEditingGroupInfo(groupId)) {
        record->status = status;
        record->information = information;
        sendNotification(kindOf(record->operation).statusChanged, record);
    }
}

void GroupEditingProxy::clear()
{
    // The loop runs over a copy, as a listener that starts a request changes the list.
    for (const CellPtr& cell : std::vector(_cells))
        setStatus(cell->editingGroupInfo->groupId, Status::ERROR, "Stopped");
    _cells.clear();
}

/*
 * Joins a delete screen to the group models. The group comes from the temp store at construction,
 * its removal is asked for by notification, and status records with its id return through
 * showRequest, which also closes the screen after a removal. The Maxi and Mini classes differ in
 * their name and temp key.
 */
#include "core/view/groups/DeleteGroupMediators.h"

#include "core/model/groups/GroupEditingProxy.h"
#include "core/notifications/GroupNotification.h"
#include "records/groups/GroupInfo.h"
#include "views/groups/DeleteGroupViews.h"

using namespace GroupNotification;

DeleteGroupMediator::DeleteGroupMediator(Word name, DeleteGroupView* screen,
                                         TempKey<DeleteGroupViewData> key)
    : ViewMediatorBase(name, screen), _screen(screen),
      _group(app().tempProxy()->getProperty(key).groupInfo)
{
}

void DeleteGroupMediator::configView()
{
    ViewMediatorBase::configView();
    on(view(), ViewEvent::CLOSE, Navigation::pop);
    // `_group` can be null; the screen then answers CLOSE and no delete request, as the handlers
    // below read the group's id.
    if (!_group)
        return;
    _screen->setGroupInfo(_group);
    on(view(), ViewEvent::DELETE_GROUP, [this] { sendNotification(REMOVE_GROUP, _group->id); });
    for (const auto& changed : {REMOVING_GROUP_STATUS_CHANGED, EDITING_GROUP_STATUS_CHANGED}) {
        listen(changed, [this](const EditingGroupPtr& record) {
            if (record->groupId == _group->id)
                showRequest(record);
        });
    }
    // The screen may have opened busy with a view that an edit screen left running.
    listen(VIEWING_GROUP_STATUS_CHANGED, [this](const EditingGroupPtr& record) {
        // A view still loading is passed over; once it completes or fails, the busy state is
        // cleared.
        if (record->groupId == _group->id && record->status != Status::LOADING)
            showRequest(nullptr);
    });
}

void DeleteGroupMediator::onViewActive()
{
    ViewMediatorBase::onViewActive();
    // Picks up a request that began before this screen was listening.
    if (_group)
        showRequest(app().getGroupEditingProxy()->getEditingGroupInfo(_group->id));
}

void DeleteGroupMediator::showRequest(const EditingGroupPtr& record)
{
    // A failed EDIT shows as NONE, a failed REMOVE as ERROR, and a loading EDIT as LOADING, since
    // a running request of another kind still keeps the screen busy.
    const bool isRemoval = record && record->operation == GroupEditingOperationType::REMOVE;
    // The error pane's button deletes at once, so only a confirmed removal may lead there.
    if (!record || (record->status == Status::ERROR && !isRemoval))
        return _screen->setStatus(Status::NONE, {});
    _screen->setStatus(record->status, record->information);
    if (isRemoval && record->status == Status::COMPLETE)
        Navigation::pop();
}

DeleteGroupViewMaxiMediator::DeleteGroupViewMaxiMediator(DeleteGroupView* screen)
    : DeleteGroupMediator(NAME, screen, TEMP_OF<DeleteGroupViewData, DeleteGroupViewMaxi>)
{
}

DeleteGroupViewMiniMediator::DeleteGroupViewMiniMediator(DeleteGroupView* screen)
    : DeleteGroupMediator(NAME, screen, TEMP_OF<DeleteGroupViewData, DeleteGroupViewMini>)
{
}

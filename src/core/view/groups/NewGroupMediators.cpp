/*
 * Drives the screens that create a group: it sends the user's input as a creation request under a
 * temporary group id, and shows the status of the record kept under that id. While a request is
 * loading, the base notes the ids of the own groups, which later lets `connectToCreatedGroup` tell
 * the new group from older ones with the same title. The derived mediators differ in how their
 * screen hands over its input and in how they reach the conference.
 */
#include "core/view/groups/NewGroupMediators.h"

#include "core/model/core/AccessesModelProxy.h"
#include "core/model/groups/GroupEditingProxy.h"
#include "core/model/groups/GroupProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/notifications/GroupNotification.h"
#include "core/notifications/MediaNotification.h"
#include "core/view/conference/ConferenceNavigation.h"
#include "records/library/LibraryChanges.h"
#include "views/groups/NewGroupViews.h"

namespace {

// Hands out a reference, so `connectToCreatedGroup` copies the list before it removes entries.
const GroupList& ownGroups()
{
    return app().getGroupProxy()->getGroupList(GroupMode::OWN)->source();
}

} // namespace

void NewGroupMediator::configView()
{
    ViewMediatorBase::configView();
    on(view(), ViewEvent::BACK, Navigation::pop);
    listen(GroupNotification::ADDING_NEW_GROUP_STATUS_CHANGED,
           [this](const EditingGroupPtr& record) {
               // A creation runs under the temporary id, so records of other groups are passed
               // over.
               if (record->groupId == NetGroupService::temporaryNewGroupId())
                   updateCreatingNewGroupStatusInView();
           });
}

void NewGroupMediator::onViewActive()
{
    ViewMediatorBase::onViewActive();
    updateCreatingNewGroupStatusInView();
}

void NewGroupMediator::updateCreatingNewGroupStatusInView()
{
    const EditingGroupPtr record =
        app().getGroupEditingProxy()->getEditingGroupInfo(NetGroupService::temporaryNewGroupId());
    if (!record)
        return showStatus(Status::NONE, {});
    // Noted only while loading: at a later status the list may already hold the new group, whose
    // id would then count among the earlier ones. Clearing first keeps out the ids of a previous
    // attempt.
    if (record->status == Status::LOADING) {
        _earlierGroupIds.clear();
        for (const GroupPtr& group : ownGroups())
            _earlierGroupIds << group->id;
    }
    showStatus(record->status, record->information);
}

void NewGroupMediator::create(const NewGroupInstruction& content)
{
    sendNotification(GroupNotification::ADD_NEW_GROUP, content,
                     NetGroupService::temporaryNewGroupId());
}

// The server does not name the group that it has made, and an older one may have the same title.
void NewGroupMediator::connectToCreatedGroup(const QString& title) const
{
    // With the title "A", the earlier ids 1 and 2, and own groups 1 "A", 2 "B" and 3 "A", the
    // first is dropped for its id and the second for its title as well, which leaves 3.
    GroupList candidates = ownGroups();
    std::erase_if(candidates, [&](const GroupPtr& group) {
        return group->title.get() != title || _earlierGroupIds.contains(group->id);
    });
    // With no candidate the new group is not listed yet, and with several they cannot be told
    // apart; both cases fall back on the title.
    if (candidates.size() == 1)
        sendNotification(MediaNotification::CONNECT_TO_GROUP, candidates.front());
    else
        sendNotification(MediaNotification::CONNECT_TO_GROUP_BY_NAME, title, GroupMode::OWN);
}

NewGroupViewMaxiMediator2::NewGroupViewMaxiMediator2(View* view, Word name)
    : NewGroupMediator(name, view),
      _screen(require<INewGroupView>("viewComponent should implement INewGroupView."))
{
}

void NewGroupViewMaxiMediator2::configView()
{
    NewGroupMediator::configView();
    applyDemoSetting();
    _screen->setSearchServiceURL(app().getAccessesProxy()->filteredUserNameListAddress());

    const auto offerStudies = [this] {
        _screen->setStudyList(app().dicomLibrary()->getUnfilteredStudyList());
    };
    // Called once by hand, since the two notifications tell only of later changes.
    offerStudies();
    listen(DICOMLibraryNotification::STUDY_LIST_CHANGED, offerStudies);
    listen(DICOMLibraryNotification::STUDY_LIST_UPDATED, offerStudies);

    on(view(), ViewEvent::ADD, [this] {
        create({_screen->groupTitle(), _screen->selectedUserIDString(),
                _screen->selectedStudyIDString()});
    });
    on(view(), ViewEvent::CONNECT_TO_GROUP, [this](const QString& title) {
        connectToCreatedGroup(title);
        // Going to the menu first takes this screen off the stack, so the way back from the
        // conference does not lead to it.
        Navigation::popToMenu();
        ConferenceNavigation::pushConference();
    });
}

void NewGroupViewMaxiMediator2::showStatus(const QString& status, const QString& information)
{
    _screen->setStatus(status, information);
}

void NewGroupViewMiniMediator2::configView()
{
    NewGroupViewMaxiMediator2::configView();
    on(view(), ViewEvent::MENU, Navigation::popToMenu);
}

NewGroupViewMaxiMediator::NewGroupViewMaxiMediator(NewGroupViewMaxi* screen)
    : NewGroupMediator(NAME, screen), _screen(screen)
{
}

void NewGroupViewMaxiMediator::configView()
{
    NewGroupMediator::configView();
    _screen->setSearchServiceURL(app().getAccessesProxy()->filteredUserNameListAddress());
    on(view(), ViewEvent::ADD, [this](const QString& users, const QString& title) {
        // The event gives the users first and the instruction takes the title first, so the two
        // change places. This screen passes no studies.
        create({title, users});
    });
    on(view(), ViewEvent::START, [this] {
        connectToCreatedGroup(_screen->groupTitle());
        Navigation::replace(ConferenceNavigation::conferenceView());
    });
}

void NewGroupViewMaxiMediator::showStatus(const QString& status, const QString& information)
{
    _screen->setStatus(status, information);
}

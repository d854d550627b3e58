/*
 * Fills the group lists from the GroupProxy and turns the screens' events into notifications and
 * navigation. The base starts a load if needed, follows the models and calls showLists,
 * markSelection and showStatus, which the subclasses write for their own controls. A click marks
 * no row here: it sends SELECT_GROUP, and the mark is set when GROUP_SELECTED arrives. The Maxi
 * screen shows own and shared groups together, the Mini screens the list of the current mode.
 */
#include "core/view/groups/GroupListMediators.h"

#include "core/model/conference/MediaConnectorProxy.h"
#include "core/model/groups/GroupProxy.h"
#include "core/notifications/GroupNotification.h"
#include "core/notifications/MediaNotification.h"
#include "core/notifications/ModeNotification.h"
#include "core/view/conference/ConferenceNavigation.h"
#include "core/view/groups/GroupViewData.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "views/groups/GroupListViews.h"
#include "views/groups/NewGroupViews.h"

using namespace GroupNotification;

namespace {

// Connects first, then asks for the conference as a push. GroupListViewMiniMediator2 does not use
// this, because it replaces the list instead.
void joinOverList(const GroupPtr& group)
{
    Notifier::sendNotification(MediaNotification::CONNECT_TO_GROUP, group);
    ConferenceNavigation::pushConference();
}

} // namespace

void GroupListMediator::configObjects()
{
    ViewMediatorBase::configObjects();
    _groups = app().getGroupProxy();
    // A list that is loading or complete is left alone, so reopening the screen causes no second
    // load; after a failed load it asks again.
    if (_groups->status() != Status::LOADING && _groups->status() != Status::COMPLETE)
        sendNotification(LOAD_GROUP_LIST);
}

void GroupListMediator::configView()
{
    ViewMediatorBase::configView();
    listen(GROUP_LOADING_STATUS_CHANGED, [this] { showStatus(); });
    listen(GROUP_SELECTED, [this] { markSelection(); });
    listen(ModeNotification::GROUP_MODE_CHANGED, [this] { showAll(); });
    // The load may have been requested before the listeners above existed. Showing the present
    // state last makes up for any change they missed.
    showAll();
}

void GroupListMediator::showAll()
{
    // The lists go first, because an index only has meaning for the list that the control holds.
    // After a mode change, marking first would apply the new index to the old list.
    showLists();
    markSelection();
    showStatus();
}

// Called by the Maxi mediator and GroupListViewMiniMediator2. Selecting and joining are left to
// them, since those answers differ between the two.
void GroupListMediator::answerListControls()
{
    relay(ViewEvent::RELOAD, LOAD_GROUP_LIST);
    on(view(), ViewEvent::BACK, Navigation::pop);
    on(view(), ViewEvent::MENU, Navigation::popToMenu);
    on(view(), ViewEvent::ADD, [] {
        Navigation::push(app().isMini() ? viewClass<NewGroupViewMini2>()
                                        : viewClass<NewGroupViewMaxi2>());
    });
    // groupMeant runs when the event arrives, so an override can fall back on the selection of
    // that moment.
    on(view(), ViewEvent::EDIT_GROUP,
       [this](const GroupPtr& group) { GroupNavigation::pushEditScreen(groupMeant(group)); });
    on(view(), ViewEvent::DELETE_GROUP,
       [this](const GroupPtr& group) { GroupNavigation::pushDeleteScreen(groupMeant(group)); });
}

int GroupListMediator::selectedIndex(const QString& mode) const
{
    const QString id = _groups->getSelectedGroupId(mode);
    // The check for an empty id keeps a group without an id from being taken as selected when
    // nothing is.
    return _groups->getGroupList(mode)->indexWhere(
        [&](const GroupPtr& group) { return !id.isEmpty() && group->id == id; });
}

GroupListViewMaxiMediator::GroupListViewMaxiMediator(GroupListViewMaxi* screen)
    : GroupListMediator(NAME, screen), _screen(screen)
{
}

void GroupListViewMaxiMediator::configView()
{
    GroupListMediator::configView();
    answerListControls();
    // With two lists on the screen there is no single mode to go by, so the group's own type is
    // sent as the mode.
    on(view(), ViewEvent::SELECTION_REQUEST,
       [](const GroupPtr& group) { sendNotification(SELECT_GROUP, group->id, group->type); });
    on(view(), ViewEvent::CONNECT_TO_GROUP, [](const GroupPtr& group) { joinOverList(group); });
}

void GroupListViewMaxiMediator::showLists()
{
    _screen->ownSessionList->setDataProvider(_groups->getGroupList(GroupMode::OWN));
    _screen->sharedSessionList->setDataProvider(_groups->getGroupList(GroupMode::SHARED));
}

void GroupListViewMaxiMediator::markSelection()
{
    // Each mode has its own selected id, so the two lists are marked independently and a row can
    // be marked in both.
    _screen->ownSessionList->setSelectedIndex(selectedIndex(GroupMode::OWN));
    _screen->sharedSessionList->setSelectedIndex(selectedIndex(GroupMode::SHARED));
}

void GroupListViewMaxiMediator::showStatus()
{
    _screen->setGroupListStatus(_groups->status(), _groups->information());
}

// A request that names no group means the selected own one. A named group is looked up again by
// id, also among the own groups, so the result comes from the model and not from the event. With
// no name and "12" selected, the OWN group "12" is returned.
GroupPtr GroupListViewMaxiMediator::groupMeant(const GroupPtr& named) const
{
    const QString id = named ? named->id : _groups->getSelectedGroupId(GroupMode::OWN);
    return _groups->getGroupByIdAndGroupMode(id, GroupMode::OWN);
}

GroupListViewMiniMediator2::GroupListViewMiniMediator2(GroupListViewMini2* screen)
    : GroupListMediator(NAME, screen), _screen(screen)
{
}

void GroupListViewMiniMediator2::configView()
{
    GroupListMediator::configView();
    answerListControls();
    on(view(), ViewEvent::SELECTION_REQUEST,
       [this](const ViewEvent::SelectionRequest& request) { onViewSelectionRequest(request); });
    on(view(), ViewEvent::CONNECT_TO_GROUP, [](const GroupPtr& group) {
        sendNotification(MediaNotification::CONNECT_TO_GROUP, group);
        // Replacing takes the list off the stack, so going back from the conference does not
        // return to it.
        Navigation::replace(ConferenceNavigation::conferenceView());
    });
}

// The event carries one of several kinds of value: a group means a selection, a string a change of
// mode. Anything else throws, with the index of the variant's alternative in the text. Selecting
// uses the mode the screen shows, which showLists has set.
void GroupListViewMiniMediator2::onViewSelectionRequest(const ViewEvent::SelectionRequest& request)
{
    if (const auto* group = std::get_if<GroupPtr>(&request))
        sendNotification(SELECT_GROUP, (*group)->id, _screen->mode());
    else if (const auto* mode = std::get_if<QString>(&request))
        sendNotification(ModeNotification::CHANGE_GROUP_MODE, *mode);
    else
        throw std::invalid_argument(std::string(NAME.data()) +
                                    ": onViewSelectionRequest: unknown event.data value:" +
                                    std::to_string(request.index()));
}

void GroupListViewMiniMediator2::removeView()
{
    // Takes the list away from the control while the screen is still in place; the base then ends
    // the subscriptions and drops the view.
    _screen->sessionListCmp->setDataProvider(nullptr);
    GroupListMediator::removeView();
}

void GroupListViewMiniMediator2::showLists()
{
    _screen->sessionListCmp->setDataProvider(_groups->getGroupList(GroupMode::CURRENT));
    // Keeps the screen's mode in step with its list, because onViewSelectionRequest reads it back
    // when a group is selected.
    _screen->setMode(app().getGroupModeProxy()->mode());
}

void GroupListViewMiniMediator2::markSelection()
{
    _screen->sessionListCmp->setSelectedIndex(selectedIndex(GroupMode::CURRENT));
}

void GroupListViewMiniMediator2::showStatus()
{
    _screen->setGroupListStatus(_groups->status(), _groups->information());
}

GroupListViewMiniMediator::GroupListViewMiniMediator(GroupListViewMini* screen)
    : GroupListMediator(NAME, screen), _screen(screen)
{
}

// Does not call answerListControls: this screen has its own events for joining and for returning
// to the conference.
void GroupListViewMiniMediator::configView()
{
    GroupListMediator::configView();
    // The event brings just an id, so the mode is asked of the model at the time of the click.
    on(view(), ViewEvent::SELECTION_REQUEST, [](const QString& id) {
        sendNotification(SELECT_GROUP, id, app().getGroupModeProxy()->mode());
    });
    on(view(), ViewEvent::CONNECTING_TO_SERVER, joinOverList);
    on(view(), ViewEvent::BACK_TO_CHAT, ConferenceNavigation::pushConference);

    const auto followConnection = [this] {
        _screen->setBackToChatButton(app().mediaConnector()->isRunning());
    };
    listen(MediaNotification::MEDIA_CONNECTOR_STATUS_CHANGED, followConnection);
    // The listener reports later changes only, so the button's first state is set by hand.
    followConnection();
}

void GroupListViewMiniMediator::showLists()
{
    _screen->groupsList->setListData(_groups->getGroupList(GroupMode::CURRENT));
    _screen->setMode(app().getGroupModeProxy()->mode());
}

void GroupListViewMiniMediator::markSelection()
{
    _screen->groupsList->setSelectedIndex(selectedIndex(GroupMode::CURRENT));
}

// The list shows the text of a completed load only while it is empty, whichever mode that is in.
void GroupListViewMiniMediator::showStatus()
{
    // In the other statuses the proxy's own text is passed on, so the message of a failed load
    // reaches the list.
    const bool isComplete = _groups->status() == Status::COMPLETE;
    _screen->groupsList->setStatus(_groups->status(),
                                   isComplete ? "No Groups Found" : _groups->information());
}

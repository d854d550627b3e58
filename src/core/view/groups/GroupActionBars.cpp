// The conference navigators' rows for the group screens.
#include "core/model/groups/GroupEditingProxy.h"
#include "core/model/groups/GroupProxy.h"
#include "core/notifications/GroupNotification.h"
#include "core/view/conference/ConferenceNavigatorMediators.h"
#include "core/view/groups/DeleteGroupMediators.h"
#include "core/view/groups/EditGroupMediators.h"
#include "core/view/groups/GroupListMediators.h"
#include "core/view/groups/NewGroupMediators.h"
#include "platform/ui/ActionBar.h"
#include "skins/IS.h"
#include "views/groups/DeleteGroupViews.h"
#include "views/groups/EditGroupViews.h"
#include "views/groups/GroupListViews.h"
#include "views/groups/NewGroupViews.h"

using namespace GroupNotification;

void ConferenceNavigatorMediatorMaxi::initGroups()
{
    // Shared by the three screens whose bar is set here. The two bound without it get a mediator,
    // and this binding leaves the bar untouched.
    const auto showBack = [this] { setBar({_backButton}); };
    bind<GroupListViewMaxiMediator, GroupListViewMaxi>();
    bind<NewGroupViewMaxiMediator, NewGroupViewMaxi>(showBack);
    bind<NewGroupViewMaxiMediator2, NewGroupViewMaxi2>();
    bind<EditGroupViewMaxiMediator, EditGroupViewMaxi>(showBack);
    bind<EditGroupViewMaxiMediator2, EditGroupViewMaxi2>();
    bind<DeleteGroupViewMaxiMediator, DeleteGroupViewMaxi>(showBack);
}

void ConferenceNavigatorMediatorMini::initGroups()
{
    // Made before the listeners and setups below, which use the button. The selected group is
    // looked up at the press, so the button follows later selections.
    _deleteGroupButton = navigator()->keep(Bar::icon(IS::deleteIcon_30x30, "Delete session", [] {
        GroupProxy& groups = *app().getGroupProxy();
        GroupNavigation::pushDeleteScreen(
            groups.getGroupByIdAndGroupMode(groups.getSelectedGroupId(GroupMode::CURRENT)));
    }));
    // The record sent along is ignored; the update reads the model again for the edited group,
    // whichever group the change was about.
    for (const auto& changed : {EDITING_GROUP_STATUS_CHANGED, REMOVING_GROUP_STATUS_CHANGED,
                                VIEWING_GROUP_STATUS_CHANGED})
        listen(changed, [this] { updateDeleteGroupButton(); });

    bind<GroupListViewMiniMediator, GroupListViewMini>();
    bind<GroupListViewMiniMediator2, GroupListViewMini2>();
    bind<NewGroupViewMiniMediator2, NewGroupViewMini2>();
    bind<EditGroupViewMiniMediatorV2, EditGroupViewMiniV2>([this] {
        // Must precede the update below, which would otherwise judge the button by the group of
        // the edit screen opened before.
        _editedGroupId =
            app().tempProxy()->getProperty(TEMP_OF<EditGroupViewData, EditGroupViewMiniV2>).groupId;
        updateDeleteGroupButton();
        setBar({_backButton, _deleteGroupButton, _menuButton});
    });
    bind<EditGroupVievMiniMediator2, EditGroupViewMini2>();
    // No delete button here, since this already is the delete screen.
    bind<DeleteGroupViewMiniMediator, DeleteGroupViewMini>([this] {
        setBar({_backButton, _menuButton});
    });
}

// The listeners belong to the navigator's mediator, so this can also run after the edit screen has
// gone, with the id it left behind.
void ConferenceNavigatorMediatorMini::updateDeleteGroupButton()
{
    const EditingGroupPtr record =
        app().getGroupEditingProxy()->getEditingGroupInfo(_editedGroupId);
    // Disabled only while a request other than a removal is loading. A loading EDIT or VIEW
    // disables it; no record, a finished or failed request, or a loading REMOVE leaves it enabled,
    // so the delete screen can still be opened to watch a removal.
    _deleteGroupButton->setEnabled(!record || record->status != Status::LOADING ||
                                   record->operation == GroupEditingOperationType::REMOVE);
}

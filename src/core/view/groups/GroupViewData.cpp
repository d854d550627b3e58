/*
 * Opens the edit or delete screen of a group, provided that the group exists and is editable. Each
 * path first leaves the screen's data in the temp proxy and only then pushes the screen, in the
 * layout that `app().isMini()` calls for.
 */
#include "core/view/groups/GroupViewData.h"

#include "core/facade/ApplicationFacade.h"
#include "core/view/core/Navigation.h"
#include "views/groups/DeleteGroupViews.h"
#include "views/groups/EditGroupViews.h"

namespace {

template <class Screen>
void pushToDelete(const GroupPtr& group)
{
    app().tempProxy()->setProperty(TEMP_OF<DeleteGroupViewData, Screen>, {group});
    Navigation::push<Screen>();
}

} // namespace

void GroupNavigation::pushEditScreen(const GroupPtr& group)
{
    if (!group || !group->editable)
        return;
    // Only the id is passed on here, whereas the delete screen gets the group itself.
    app().tempProxy()->setProperty(TempDataField::EDIT_GROUP_VIEW_DATA, {group->id});
    Navigation::push(app().isMini() ? viewClass<EditGroupViewMini2>()
                                    : viewClass<EditGroupViewMaxi2>());
}

void GroupNavigation::pushDeleteScreen(const GroupPtr& group)
{
    if (!group || !group->editable)
        return;
    if (app().isMini())
        pushToDelete<DeleteGroupViewMini>(group);
    else
        pushToDelete<DeleteGroupViewMaxi>(group);
}

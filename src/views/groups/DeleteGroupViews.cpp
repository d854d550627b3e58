/*
 * Puts the question into the content pane and a retry button beside it for a failed attempt.
 * Nothing is deleted here; the buttons only raise events.
 */
#include "views/groups/DeleteGroupViews.h"

#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "records/groups/GroupInfo.h"
#include "views/components/ChoiceLayouts.h"
#include "views/core/Notices.h"

DeleteGroupView::DeleteGroupView(Word type)
    : GroupScreen(type, "Delete Session"), _warning(Notices::message("deleteWarning"))
{
    // Shared by "Delete" and "Try again", so both raise the same event.
    const auto remove = raising(ViewEvent::DELETE_GROUP);
    Box* answers = buttonRow(
        {button("Cancel", raising(ViewEvent::CLOSE)), button("Delete", remove, Skins::danger)});
    setPanes(Notices::page(column({_warning, answers})->gap(dp(Theme::SPACE_L))),
             {button("Try again", remove, Skins::primary)});
}

// A null group leaves the question blank.
void DeleteGroupView::setGroupInfo(const GroupPtr& group)
{
    _group = group;
    _warning->setText(group ? "Delete the session “" + group->title.get() +
                                  "”? This cannot be undone."
                            : QString());
}

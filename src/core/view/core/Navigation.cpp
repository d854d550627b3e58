/*
 * Turns navigation requests into notifications and leaves the navigator itself alone. The four
 * stack changes go out as CHANGE_VIEW, aimed at the main navigator and told apart by their action
 * word; popToMenu sends POP_TO_MENU with no body.
 */
#include "core/view/core/Navigation.h"

#include "core/facade/ApplicationFacade.h"
#include "core/notifications/ViewNotification.h"
#include "records/core/OpenViewData.h"

namespace {

// A pop passes neither class nor data, so the action alone carries its meaning.
void changeView(Word action, ViewClass viewClass = {}, const ViewData& data = {})
{
    app().sendNotification(ViewNotification::CHANGE_VIEW,
                           {viewClass, app().mainNavigator(), data, action});
}

} // namespace

void Navigation::push(ViewClass viewClass, const ViewData& data)
{
    changeView(OpenViewData::PUSH_VIEW, viewClass, data);
}

void Navigation::replace(ViewClass viewClass, const ViewData& data)
{
    changeView(OpenViewData::REPLACE_VIEW, viewClass, data);
}

void Navigation::pop()
{
    changeView(OpenViewData::POP_VIEW);
}

void Navigation::popToMenu()
{
    app().sendNotification(ViewNotification::POP_TO_MENU);
}

void Navigation::popToFirst()
{
    changeView(OpenViewData::POP_TO_FIRST);
}

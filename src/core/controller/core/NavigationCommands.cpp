/*
 * Carries out requests to push, replace or pop screens. OpenViewCommand and PopViewCommand end in
 * changeView, which holds the null check and the rule that the last screen stays. PopToMenuCommand
 * pops from the main navigator directly.
 */
#include "core/controller/core/NavigationCommands.h"

#include "core/facade/ApplicationFacade.h"
#include "platform/ui/ViewNavigator.h"

void OpenViewCommand::execute(const OpenViewData& request)
{
    changeView(request.parentNavigator, request.viewClass, request.data, request.action);
}

void OpenViewCommand::changeView(ViewNavigator* navigator, ViewClass viewClass,
                                 const ViewData& data, const QString& action)
{
    // A screen that has left the display has no navigator any more.
    if (!navigator)
        return;
    if (action == OpenViewData::PUSH_VIEW)
        navigator->pushView(viewClass, data);
    else if (action == OpenViewData::REPLACE_VIEW)
        navigator->replaceView(viewClass, data);
    else if (action == OpenViewData::POP_VIEW && navigator->length() > 1)
        navigator->popView();
    else if (action == OpenViewData::POP_TO_FIRST)
        navigator->popToFirstView();
}

void OpenViewCommand::pushOnPhone(ViewClass mini, const ViewData& data, const char* command)
{
    // This check comes first because the empty tablet class passed below must not reach the
    // navigator.
    if (!app().isMini())
        throw std::logic_error(std::string(command) + "is not supported by tablets");
    push(mini, {}, data);
}

void OpenViewCommand::push(ViewClass mini, ViewClass maxi, const ViewData& data)
{
    changeView(app().mainNavigator(), app().isMini() ? mini : maxi, data, OpenViewData::PUSH_VIEW);
}

void PopViewCommand::execute()
{
    // Relies on the default action, POP_VIEW, so with a single screen left nothing happens.
    changeView(app().mainNavigator());
}

void PopToMenuCommand::execute()
{
    ViewNavigator* navigator = app().mainNavigator();
    // With five screens it pops three; with two or fewer it pops none.
    while (navigator->length() > 2)
        navigator->popView();
}

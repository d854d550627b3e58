/*
 * Installs the command map on construction, and answers for the navigator and the phone layout
 * from the registered mediator and view type proxy.
 */
#include "core/facade/ApplicationFacade.h"

#include "core/model/core/ViewTypesProxy.h"
#include "core/view/core/ApplicationMediator2.h"

ApplicationFacade::ApplicationFacade()
{
    registerCommands();
}

ViewNavigator* ApplicationFacade::mainNavigator() const
{
    const auto* mediator = retrieveMediator<ApplicationMediator2>();
    return mediator ? mediator->mainNavigator() : nullptr;
}

bool ApplicationFacade::isMini() const
{
    return getViewTypeProxy()->isMini();
}

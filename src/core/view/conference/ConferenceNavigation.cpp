/*
 * Picks the conference or group screen that fits the device's layout and pushes it onto the
 * navigation. The layout is asked for at each call, and nothing is stored here.
 */
#include "core/view/conference/ConferenceNavigation.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/conference/MediaConnectorProxy.h"
#include "core/view/core/Navigation.h"
#include "views/conference/maxi/ConferenceViewMaxi.h"
#include "views/conference/mini/ConferenceViewMini.h"
#include "views/groups/GroupListViews.h"

ViewClass ConferenceNavigation::conferenceView()
{
    return app().isMini() ? viewClass<ConferenceViewMini>() : viewClass<ConferenceViewMaxi>();
}

void ConferenceNavigation::pushConference()
{
    Navigation::push(conferenceView());
}

void ConferenceNavigation::pushGroupList()
{
    Navigation::push(app().isMini() ? viewClass<GroupListViewMini2>()
                                    : viewClass<GroupListViewMaxi>());
}

void ConferenceNavigation::enter()
{
    // Running includes connecting, so a user who comes back during the setup lands on the
    // conference.
    if (app().mediaConnector()->isRunning())
        pushConference();
    else
        pushGroupList();
}

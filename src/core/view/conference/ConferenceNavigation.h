// The ways to the conference screens, each to that of the device's layout.
#pragma once

#include "platform/ui/ViewClass.h"

namespace ConferenceNavigation {
ViewClass conferenceView();
void pushConference();
void pushGroupList();
/// The main menu's entry: back into a running conference, or else to the groups.
void enter();
} // namespace ConferenceNavigation

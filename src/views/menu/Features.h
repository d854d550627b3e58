// What the main menus lead to.
#pragma once

#include "records/ViewEvent.h"
#include "skins/IS.h"

// Describes a menu tile as plain data, so that several menus can offer the same function in
// different looks. A menu builds a tile from the entry and, on a click, calls `raise` with itself
// as the sender of the event. As `raise` is a plain function pointer, entries can be constants and
// can be compared by it.
struct Feature {
    /// The tile's object name.
    const char* name;
    // Also the accessible name of the branded phone tiles, whose own text is cleared.
    const char* caption;
    // Shown under the tile by the branded tablet menus.
    const char* explanation;
    Icon icon;
    void (*raise)(QObject* menu);
};

namespace Features {

// Each event gets its own instantiation, so the pointer also identifies the event. An event passed
// by reference like this must have static storage.
template <const auto& event>
void raise(QObject* menu)
{
    dispatchEvent(menu, event);
}

// clang-format off
inline constexpr Feature SEARCH{"searchMenuItem", "Search", "Find exams in the archives",
                                IS::menuSearch_54x72, raise<ViewEvent::SEARCH>};
inline constexpr Feature REVIEWED{"myListMenuItem", "Reviewed", "Exams you have opened",
                                  IS::menuMyList_71x72, raise<ViewEvent::OWN_STUDY_LIST>};
inline constexpr Feature COMPLETED{"myPatientsMenuItem", "Completed", "Exams of the last 30 days",
                                   IS::menuMyPatients_54x72, raise<ViewEvent::COMPLETED_PATIENTS>};
inline constexpr Feature SCHEDULED{"scheduledPatientsMenuItem", "Scheduled",
                                   "Exams of the next 30 days", IS::menuSchedPatients_54x72,
                                   raise<ViewEvent::SCHEDULED_PATIENTS>};
// Among the menus in MainMenuViews.cpp, only MainMenuViewMini lists this.
inline constexpr Feature SHARED{"sharedExamsMenuItem", "Shared Exams", "Exams from colleagues",
                                IS::menuSharedExams_54x72, raise<ViewEvent::SHARED_STUDY_LIST>};
inline constexpr Feature RELOAD{"reloadContentMenuItem", "Reload", "Refresh the patient lists",
                                IS::menuReload_54x72, raise<ViewEvent::RELOAD>};
inline constexpr Feature VIEWER{"viewerMenuItem", "Viewer", "Return to the images",
                                IS::menuViewer_54x72, raise<ViewEvent::GO_TO_VIEWER>};
inline constexpr Feature CONFERENCE{"videoChatMenuItem", "Conference", "Review exams together",
                                    IS::menuConference_54x72, raise<ViewEvent::GO_TO_CONFERENCE>};
inline constexpr Feature SETTINGS{"settingsMenuItem", "Settings", "Memory and privacy",
                                  IS::menuSettings_54x72, raise<ViewEvent::SETTINGS>};
// Offered there by MainMenuViewMaxi alone, in a half-height tile.
inline constexpr Feature HELP{"helpContentMenuItem", "Help", "How the screens work",
                              IS::menuHelp_54x72, raise<ViewEvent::HELP>};
// brandedTile() recognises this entry by its `raise` pointer.
inline constexpr Feature SIGN_OUT{"logoutContentMenuItem", "Sign Out", "End your session",
                                  IS::menuLogout_54x72, raise<ViewEvent::LOGOUT>};
// clang-format on

} // namespace Features

// Cine play.
#pragma once

#include "platform/bus/Notification.h"

namespace PlayNotification {
// Inline gives the whole program one object per constant, so many sources may include this header.
inline constexpr Notification<> START_PLAYING{"startPlaying"};
inline constexpr Notification<> STOP_PLAYING{"stopPlaying"};
inline constexpr Notification<> PLAYING_START{"playingStart"};
inline constexpr Notification<> PLAYING_STOP{"playingStops"};
// Here and below the body is an int.
inline constexpr Notification<int> CHANGE_PLAYING_SPEED{"changePlayingSpeed"};
inline constexpr Notification<int> PLAYING_SPEED_CHANGED{"playingSpeedChanged"};
} // namespace PlayNotification

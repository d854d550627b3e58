// Whether the own or the shared groups are shown.
#pragma once

#include "platform/bus/Notification.h"

namespace ModeNotification {
/// Body: the mode, or empty for the other one.
inline constexpr Notification<QString> CHANGE_GROUP_MODE{"changeGroupsMode"};

inline constexpr Notification<QString> GROUP_MODE_CHANGED{"groupsModeChanged"};
} // namespace ModeNotification

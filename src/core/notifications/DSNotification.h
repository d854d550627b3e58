// Decision support.
#pragma once

#include "platform/bus/Notification.h"

namespace DSNotification {
/// Type: the operation.
inline constexpr Notification<QString> STATUS_CHANGED{"statusChanged"};

inline constexpr Notification<> REPEAT_LAST_OPERATION{"repeatLastOperation"};
} // namespace DSNotification

// Account sign-up.
#pragma once

#include "platform/bus/Notification.h"

namespace RegisterNotification {
// The state travels as text in the body; the notification below has no body.
inline constexpr Notification<QString> STATE_CHANGED{"stateChanged"};
inline constexpr Notification<> FORM_DATA_UPDATED{"formUpdated"};
} // namespace RegisterNotification

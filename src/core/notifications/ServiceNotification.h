// Maintenance of the models.
#pragma once

#include "platform/bus/Notification.h"

namespace ServiceNotification {
/// Body: the model's name.
inline constexpr Notification<QString> CLEAR_PROXY{"clearProxy"};
} // namespace ServiceNotification

// Messages for the user, shown in a modal alert. The body is the text.
#pragma once

#include "platform/bus/Notification.h"

namespace AlertNotification {
inline constexpr Notification<QString> ERROR{"alert_error"};
inline constexpr Notification<QString> WARNING{"alert_warning"};
inline constexpr Notification<QString> INFO{"alert_info"};
} // namespace AlertNotification

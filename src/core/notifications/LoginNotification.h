// Sign-in and sign-out.
#pragma once

#include "platform/bus/Notification.h"
#include "records/Fwd.h"

namespace LoginNotification {
inline constexpr Notification<UserAData> LOGIN_COMMAND{"login_command"};
inline constexpr Notification<> LOGOUT_COMMAND{"logout_command"};

/// Body: the error text. Type: the login status word.
inline constexpr Notification<QString> LOGGIN_STATUS{"loginStatus"};
} // namespace LoginNotification

// News of the user's preferences.
#pragma once

#include "platform/bus/Notification.h"

#include <variant>

using SettingValue = std::variant<bool, int, quint32>;

namespace SettingsNotification {
/// Type: the setting's name.
inline constexpr Notification<SettingValue> SETTING_CHANGED{"settindChanged"};
} // namespace SettingsNotification

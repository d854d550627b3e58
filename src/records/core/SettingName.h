#pragma once

#include "platform/base/Word.h"

/// The keys of the user's preferences.
namespace SettingName {
inline constexpr Word LOADED_STUDIES_NUM{"loaded_stud_num"};
inline constexpr Word PEN_COLOR{"pen_color"};
inline constexpr Word AUTOLOGOUT{"autologout"};
inline constexpr Word AUTOLOGOUT_TIMEOUT{"autologout_timeout"};
inline constexpr Word ANONYMIZE{"anonymize"};
} // namespace SettingName

// Colours that several screens share, as 24-bit RGB. `QColor(Color::RED)` is opaque.
#pragma once

#include <QRgb>

namespace Color {

inline constexpr QRgb RED = 0xFF0000;
inline constexpr QRgb PALE_RED = 0xFF7B7B;
inline constexpr QRgb DARK_RED = 0x8B2626;
inline constexpr QRgb GREEN = 0x00FF00;
inline constexpr QRgb BLUE = 0x0000FF;
inline constexpr QRgb YELLOW = 0xFFFF00;
inline constexpr QRgb PALE_YELLOW = 0xFFFD6C;
inline constexpr QRgb WHITE = 0xFFFFFF;
inline constexpr QRgb GREY = 0x7F7F7F;
inline constexpr QRgb BLACK = 0x000000;

} // namespace Color

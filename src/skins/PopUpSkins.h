// The frames of pop-ups, for `PopUp::setSkin`.
#pragma once

#include "platform/ui/PopUp.h"
#include "platform/ui/Theme.h"

// Gives pop-ups their frames as inline constants, one object each for the whole program; the two
// blue ones differ only in the last flag.
inline constexpr QColor POP_UP_BLUE{0x1B, 0x33, 0x47};
inline constexpr QColor POP_UP_BLUE_LINE{0x2F, 0x5A, 0x7C};

inline constexpr PopUpSkin SimpleInformationAlertSkin{Theme::RAISED, Theme::LINE};
inline constexpr PopUpSkin PopUpBlueSkin{POP_UP_BLUE, POP_UP_BLUE_LINE, 0.5};
inline constexpr PopUpSkin PopUpClosableBlueSkin{POP_UP_BLUE, POP_UP_BLUE_LINE, 0.5, true};

// The backgrounds of buttons, rows, callouts and pop-ups. Each stretches to any size.
#pragma once

#include "platform/ui/Art.h"

// Names the art that skins pick from by state. The extern declarations give the constants external
// linkage, which constexpr alone would not, so the source that defines them has to include this
// header. The two halves of a pair, such as up and down, share one design size.
extern const Art minusButtonBack;
extern const Art minusButtonBackDown;
extern const Art plusButtonBack;
extern const Art plusButtonBackDown;
extern const Art NextIcon_30x30;
extern const Art NextIconDown_30x30;
extern const Art butBackGlowing;
extern const Art butBackGlowingDown;
extern const Art RoundButtonUp_36x36;
extern const Art RoundButtonDown_36x36;
extern const Art RoundButtonUp_54x54;
extern const Art RoundButtonDown_54x54;
extern const Art RoundButtonUp_72x72;
extern const Art RoundButtonDown_72x72;
extern const Art ButtonbackGrayUp;
extern const Art ButtonbackGrayDown;
extern const Art RoundedLightButtonBackOut;
extern const Art RoundedLightButtonBackDown;
extern const Art ListItemNormal;
extern const Art ListItemSelected;
extern const Art ListItemNormal40x20;
extern const Art ListItemSelected40x20;
extern const Art loginBack;
extern const Art Arr;

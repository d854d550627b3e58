// The backgrounds of the sign-up form's fields and of its select box.
#pragma once

#include "platform/ui/Art.h"

extern const Art whitePanel;
extern const Art RedPanel;
extern const Art Rounded;
extern const Art RoundedDark;
extern const Art RoundedWhite;
extern const Art SqrWhite;

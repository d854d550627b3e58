// The skins of radio buttons and check boxes.
#pragma once

#include "platform/ui/Skin.h"

Look RadioButtonQZSkin(const ControlState& state);
Look CheckBoxQZSkin2(const ControlState& state);
Look FlatWhiteRadioButtonSkin(const ControlState& state);
Look BorderedRadioButtonSkin(const ControlState& state);
Look DarkBlueRadioButtonSkin(const ControlState& state);
Look CheckBoxQZSkin(const ControlState& state);

// Whole button faces that glow while selected: "My List", "Shared" and "All".
Look RadioButtonSkinQZBase(const ControlState& state);
Look RadioButtonSkin_ML(const ControlState& state);
Look RadioButtonSkin_S(const ControlState& state);
Look RadioButtonSkin_ALL(const ControlState& state);

// The skins of text inputs and forms.
#pragma once

#include "platform/ui/Skin.h"

Look TextInputQZSkin(const ControlState& state);
Look NoBorderTextInputSkin(const ControlState& state);
Look BoldRoundedBorderTextInputSkin(const ControlState& state);
Look StageTextInputSkin2(const ControlState& state);
Look QRFormSkin(const ControlState& state);

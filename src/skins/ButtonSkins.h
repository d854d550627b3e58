// The skins of push buttons: `new Button("Search", QRButtonSkin)`.
#pragma once

#include "platform/ui/Skin.h"

// Drawn in the button's fill colour. Only the last dims a disabled button.
Look NonBackgroundButtonSkin(const ControlState& state);
Look WhiteButtonSkin(const ControlState& state);
Look StudyListButtonSkin(const ControlState& state);
Look WhiteRectButtonSkin(const ControlState& state);
Look BlueRectButtonSkin(const ControlState& state);
Look GreyBoldRoundedRectButtonSkin(const ControlState& state);
Look UnborderedButtonSkin(const ControlState& state);
Look ButtonSkinMini(const ControlState& state);

// Made of an up and a down picture.
Look ButtonDBSkin(const ControlState& state);
Look DarkBlueButtonSkin(const ControlState& state);
Look SimpleButtonSkinMini(const ControlState& state);
Look ButtonSkinQZRect(const ControlState& state);
Look GrayCircleButtonSkin(const ControlState& state);
Look ShortGreyButtonQZSkin(const ControlState& state);
Look GrayButtonQZSkin(const ControlState& state);
Look BlueButtonQZSkin(const ControlState& state);
Look GreenButtonQZSkin(const ControlState& state);
Look PageCalloutButtonSkin(const ControlState& state);
Look HL7ReportButtonSkin5(const ControlState& state);
Look MinimizeButtonQZSkin(const ControlState& state);
Look MaximizeButtonQZSkin(const ControlState& state);
Look MinusButtonSkin(const ControlState& state);
Look PlusButtonSkin(const ControlState& state);
Look NextPrevSeriesButtonSkin(const ControlState& state);
Look GrayButtonSkin(const ControlState& state);
Look QRButtonSkin(const ControlState& state);

// With a glyph of their own, and those ending in 3 with a caption, unless the button has one.
Look WLCalloutButtonSkin2(const ControlState& state);
Look WLCalloutButtonSkinMini2(const ControlState& state);
Look RotateCalloutButtonSkin2(const ControlState& state);
Look RotateCalloutButtonSkinMini2(const ControlState& state);
Look LoadButtonSkin3(const ControlState& state);
Look StopLoadButtonSkin3(const ControlState& state);
Look OpenSeriesButtonSkin3(const ControlState& state);
Look LoadButtonSkinn(const ControlState& state);
Look StopLoadButtonSkin(const ControlState& state);
Look OpenSeriesButtonSkin(const ControlState& state);
Look OpenSeriesButtonSkin2(const ControlState& state);
Look HL7ReportButtonSkin4(const ControlState& state);
Look ShareButtonSkin2(const ControlState& state);
Look TermsOfUseButtonSkin(const ControlState& state);

// The art and the skins of the sign-in screens, current and earlier, and the backdrop that the
// screens around them share.
#pragma once

#include "platform/ui/Skin.h"

/// A faint glow of the accent with a scanner's rings, for stretching behind a whole screen.
extern const Art BACKDROP_PORTRAIT;
extern const Art BACKDROP_LANDSCAPE;

extern const Art QELV2_Left_Logo_Login_iPhone;
extern const Art QELV2_Right_Logo_Login_iPhone;
extern const Art QELV2_Login_iPhone_Portrait;
extern const Art QELV2_Login_iPhone_Landscape;
extern const Art QELV2_Top_Login_iPhone_Portrait;
extern const Art QELV2_Top_Login_iPhone_Landscape;
extern const Art QELV2_Top_Logo_Login_iPhoneV3;
extern const Art QELV2_Bottom_Logo_Login_iPhoneV3;
extern const Art QELV2_Login_iPad_PortraitV3;
extern const Art QELV2_Login_iPad_LandscapeV3;
extern const Art QELV2_Top_Logo_Login_iPadV3;
extern const Art QELV2_Bottom_Logo_Login_iPadV3;
extern const Art QELV2LoginButtonBackUp;
extern const Art QELV2LoginButtonBackDown;
extern const Art velto_header_mini;
extern const Art velto_bottom_mini;
extern const Art velto_back_l_mini;
extern const Art velto_header;
extern const Art velto_bottom;
extern const Art velto_back_l;
extern const Art TanixnovaBlueBack;
extern const Art ButtonTanixBackUp;
extern const Art ButtonTanixBackDown;
extern const Art QEL_Search_Page_Back_prtrait;
extern const Art QEL_Search_Page_Back_langscape;
extern const Art BackLogo;
extern const Art BackLogo2;
extern const Art LogRegBack;

Look KORVALoginButtonSkin(const ControlState& state);
Look KORVALoginButtonSkin3(const ControlState& state);
Look KORVATermsOfUseButtonSkin(const ControlState& state);
Look QELLoginV3ButtonMiniSkin(const ControlState& state);
Look QELLoginV3ButtonSkin(const ControlState& state);
Look QELLoginV2ButtonSkin(const ControlState& state);
Look TanixLoginButtonSkin(const ControlState& state);
Look StageTextInputTanixMiniSkin(const ControlState& state);
Look StageTextInputTanixMaxiSkin(const ControlState& state);
Look TextInputTanixMaxiSkin(const ControlState& state);

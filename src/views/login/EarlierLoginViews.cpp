/*
 * Defines sign-in screens that differ in skins, artwork and options alone; BrandedLoginView
 * receives these in the constructors and does the rest. The tablet screens get their options from
 * tabletOptions, while the others name theirs directly or keep the defaults.
 */
#include "views/login/EarlierLoginViews.h"

#include "records/core/AppBuild.h"
#include "skins/Brand.h"
#include "skins/SignInArt.h"

namespace {

/// The share of the stage's shorter side that the credit spans; the logo is scaled with it.
constexpr double CREDIT_SHARE = 0.8;

// Takes the terms file from the edition, so a tablet screen shows the terms that belong to the
// build type it names.
LoginViewBase::Options tabletOptions(Word edition, Skin button, Skin input = Skins::textInput)
{
    return {.tablet = true,
            .button = button,
            .input = input,
            .termsFile = Edition::of(edition).termsOfUseFile};
}

} // namespace

QELLoginViewMiniV2::QELLoginViewMiniV2()
    : BrandedLoginView(
          TYPE, {.button = QELLoginV2ButtonSkin, .errorPanel = true, .hiddenPanelsKeepRoom = false},
          {.logo = QELV2_Top_Logo_Login_iPhoneV3,
           .sideLogo = QELV2_Left_Logo_Login_iPhone,
           .farSideLogo = QELV2_Right_Logo_Login_iPhone,
           .credit = QELV2_Bottom_Logo_Login_iPhoneV3})
{
}

TanixLoginViewMini::TanixLoginViewMini()
    : BrandedLoginView(TYPE, {.button = TanixLoginButtonSkin, .input = StageTextInputTanixMiniSkin},
                       {.logo = {drawWideLogo<Brands::tanix>, 220, 56}})
{
}

QELLoginViewMini::QELLoginViewMini()
    : BrandedLoginView(TYPE, {},
                       {.logo = velto_header_mini,
                        .logoShare = CREDIT_SHARE * velto_header_mini.designSize().width() /
                                     velto_bottom_mini.designSize().width(),
                        .credit = velto_bottom_mini,
                        .creditShare = CREDIT_SHARE})
{
}

QELLoginViewMaxi::QELLoginViewMaxi()
    : BrandedLoginView(TYPE, tabletOptions(ApplicationBuildType::VELTO, Skins::primary),
                       {.logo = velto_header, .credit = velto_bottom})
{
}

// Names the same edition as the tablet screen above, and so has the same terms file; the button
// skin and artwork differ.
QELLoginViewMaxiV2::QELLoginViewMaxiV2()
    : BrandedLoginView(
          TYPE, tabletOptions(ApplicationBuildType::VELTO, QELLoginV2ButtonSkin),
          {.logo = QELV2_Top_Logo_Login_iPadV3, .credit = QELV2_Bottom_Logo_Login_iPadV3})
{
    // The other screens here leave the policy as their base sets it.
    setDestructionPolicy(DestructionPolicy::Never);
}

// The one tablet screen here that replaces the default input skin.
TanixLoginViewMaxi::TanixLoginViewMaxi()
    : BrandedLoginView(
          TYPE,
          tabletOptions(ApplicationBuildType::TANIX, TanixLoginButtonSkin, TextInputTanixMaxiSkin),
          {.logo = {drawWideLogo<Brands::tanix>, 340, 88}})
{
}

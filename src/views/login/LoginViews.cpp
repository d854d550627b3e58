/*
 * Dresses the shared sign-in form for each edition, on phone and tablet. Each constructor at the
 * end only picks Options for LoginViewBase and a Dress of logos; BrandedLoginView builds the page
 * from them and rearranges it when the orientation changes. The phone screens give errors a panel
 * of their own, while the tablet ones show them on the form and add a button for the terms.
 */
#include "views/login/LoginViews.h"

#include "platform/ui/Picture.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Theme.h"
#include "records/core/AppBuild.h"
#include "skins/Brand.h"
#include "skins/IS.h"
#include "skins/SignInArt.h"
#include "views/core/Backdrop.h"

using namespace ApplicationBuildType;

namespace {

template <const Brand& brand>
constexpr Art phoneLogo{drawStackedLogo<brand>, 180, 112};
template <const Brand& brand>
constexpr Art tabletLogo{drawStackedLogo<brand>, 260, 152};

// Takes the build type from the caller, so each tablet screen is tied to its own edition's terms,
// whatever build is running.
QString termsOf(const QString& buildType)
{
    return Edition::of(buildType).termsOfUseFile;
}

QWidget* centredLogo(const Art& art, double stageShare)
{
    return centered(stageShare > 0 ? spanningLogo(art, stageShare) : new Picture(art));
}

// An Art that tests false gives nullptr, so the list passed to column() may hold null entries.
QWidget* edgeLogo(const Art& art)
{
    return art ? landscapeOnly(new Picture(art)) : nullptr;
}

} // namespace

BrandedLoginView::BrandedLoginView(Word type, const Options& options, const Dress& dress)
    : LoginViewBase(type, options)
{
    // Copied into locals because the orientation handler outlives `options` and `dress`, which are
    // references to the caller's temporaries.
    const bool tablet = options.tablet;
    const bool spansStage = dress.logoShare > 0;
    QWidget* logo = centredLogo(dress.logo, dress.logoShare);
    QWidget* credit =
        centredLogo(dress.credit ? dress.credit : IS::poweredByTanix_155x12, dress.creditShare);
    Box* body =
        column({edgeLogo(dress.sideLogo), logo, cell(panels()).maxWidth(dp(Theme::FORM_WIDTH)),
                edgeLogo(dress.farSideLogo)})
            ->justify(Align::Center);
    Box* page = column({grow(body), dress.credit && !tablet ? portraitOnly(credit) : credit});
    setContent(onBackdrop(new Scroller(
        page->padding(dp(Theme::SPACE_L), dp(Theme::SPACE_M))->gap(dp(Theme::SPACE_S)))));

    // Only a phone in landscape gets the row; a tablet keeps the column, with twice the gap. In
    // the row the form grows into the free width. KORVALoginViewMini3, with a share of 0.65, loses
    // its logo there, while TanixLoginViewMini2, with a share of 0, keeps it beside the form.
    onOrientation([=, this](bool portrait) {
        const bool sideBySide = !portrait && !tablet;
        body->flow(sideBySide ? Flow::Row : Flow::Column)
            ->gap(dp(Theme::SPACE_L) * (sideBySide ? 1 : 2));
        logo->setVisible(!(sideBySide && spansStage));
        cell(panels()).grow(sideBySide ? 1 : 0).alignY(Align::Center);
    });
}

QELLoginViewMiniV3::QELLoginViewMiniV3()
    : BrandedLoginView(
          TYPE,
          {.button = QELLoginV3ButtonMiniSkin, .errorPanel = true, .hiddenPanelsKeepRoom = false},
          {.logo = phoneLogo<Brands::velto>, .sideLogo = QELV2_Left_Logo_Login_iPhone})
{
}

// Matches QELLoginViewMiniV3 in type, skins and side logo; only the brand of the main logo
// differs.
DUVLoginViewMini::DUVLoginViewMini()
    : BrandedLoginView(
          TYPE,
          {.button = QELLoginV3ButtonMiniSkin, .errorPanel = true, .hiddenPanelsKeepRoom = false},
          {.logo = phoneLogo<Brands::duv>, .sideLogo = QELV2_Left_Logo_Login_iPhone})
{
}

TanixLoginViewMini2::TanixLoginViewMini2()
    : BrandedLoginView(TYPE,
                       {.button = TanixLoginButtonSkin,
                        .input = StageTextInputTanixMiniSkin,
                        .errorPanel = true},
                       {phoneLogo<Brands::tanix>})
{
}

KORVALoginViewMini3::KORVALoginViewMini3()
    : BrandedLoginView(TYPE, {.button = KORVALoginButtonSkin, .errorPanel = true},
                       {{drawWideLogo<Brands::korva>, 208, 56}, 0.65})
{
}

QELLoginViewMaxiV3::QELLoginViewMaxiV3()
    : BrandedLoginView(
          TYPE, {.tablet = true, .button = QELLoginV3ButtonSkin, .termsFile = termsOf(VELTO)},
          {tabletLogo<Brands::velto>})
{
}

DUVLoginViewMaxi::DUVLoginViewMaxi()
    : BrandedLoginView(TYPE,
                       {.tablet = true, .button = QELLoginV3ButtonSkin, .termsFile = termsOf(DUV)},
                       {tabletLogo<Brands::duv>})
{
    setDestructionPolicy(DestructionPolicy::Never);
}

TanixLoginViewMaxi2::TanixLoginViewMaxi2()
    : BrandedLoginView(TYPE,
                       {.tablet = true,
                        .button = TanixLoginButtonSkin,
                        .input = StageTextInputTanixMaxiSkin,
                        .termsFile = termsOf(TANIX)},
                       {tabletLogo<Brands::tanix>})
{
}

// The logo spans 0.44 of the shorter side: on a stage 768 wide and 1024 high that is about 338,
// the width given to the Art.
KORVALoginViewMaxi3::KORVALoginViewMaxi3()
    : BrandedLoginView(TYPE,
                       {.tablet = true,
                        .button = KORVALoginButtonSkin,
                        .termsFile = termsOf(KORVA),
                        .termsButton = KORVATermsOfUseButtonSkin},
                       {{drawWideLogo<Brands::korva>, 338, 88}, 0.44})
{
    // Of the screens here, only this one and DUVLoginViewMaxi ask never to be destroyed.
    setDestructionPolicy(DestructionPolicy::Never);
}

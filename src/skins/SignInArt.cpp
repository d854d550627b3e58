/*
 * Paints the backgrounds and logos of the sign-in screens and dresses their buttons and fields. A
 * few paint functions, which work from the box they are given, serve many constants that differ
 * only in design size or template argument. Each skin starts from a shared look and changes parts
 * of it, so the order counts: whatever is set last, such as the label colour or a table of
 * metrics, wins.
 */
#include "skins/SignInArt.h"

#include "skins/Brand.h"
#include "skins/ButtonSkins.h"
#include "skins/IS.h"
#include "skins/SkinParts.h"

#include <QPainter>

namespace {

constexpr int KORVA_PRESSED_DARKENING = 30;

// The glow sits near the top right corner: in a 768 by 1024 box its centre is about 61 in from the
// right and 41 down, and its reach is 768, taken from the longer side. Beyond the reach the
// gradient keeps its last stop, which is transparent, so the far corner stays bare.
void drawBackdrop(QPainter& painter, const QRectF& box, const QColor&)
{
    const QPointF centre(box.right() - box.width() * 0.08, box.top() + box.height() * 0.04);
    const qreal reach = std::max(box.width(), box.height()) * 0.75;
    QRadialGradient glow(centre, reach);
    glow.setStops(
        {{0, Theme::withAlpha(Theme::accent(), 0.16)}, {1, Theme::withAlpha(Theme::accent(), 0)}});
    painter.fillRect(box, glow);
    // The rings run past the top and right edges, the first having a radius of about 110 in that
    // box. Intersecting keeps whatever clip was set before.
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    for (int ring = 1; ring <= 5; ++ring) {
        // Alpha falls from 0.10 on the first ring to 0.02 on the fifth; a sixth would be invisible
        // and a seventh negative.
        painter.setPen(QPen(Theme::withAlpha(Theme::accent(), 0.12 - 0.02 * ring), dp(1)));
        painter.drawEllipse(centre, reach * ring / 7, reach * ring / 7);
    }
}

void drawBand(QPainter& painter, const QRectF& box, const QColor&)
{
    QLinearGradient fade(box.topLeft(), box.bottomLeft());
    fade.setStops(
        {{0, Theme::withAlpha(Theme::accent(), 0.18)}, {1, Theme::withAlpha(Theme::accent(), 0)}});
    painter.fillRect(box, fade);
}

void drawSideLettering(QPainter& painter, const QRectF& box, const QColor&)
{
    painter.translate(box.center());
    painter.rotate(-90);
    // The origin is now the middle of the box and the text runs upwards, so width and height swap:
    // a 19 by 180 box gives lettering 180 long and 15.2 high.
    drawLettering(painter, centredIn({}, QSizeF(box.height(), box.width() * 0.8)),
                  "MEDICAL IMAGING", Theme::LINE);
}

void drawPoweredBy(QPainter& painter, const QRectF& box, const QColor&)
{
    const Art& credit = IS::poweredByTanix_155x12;
    // A 278 by 81 box offers 166.8 by 48.6, and the credit is fitted inside that without changing
    // its proportions.
    credit.paint(
        painter,
        centredIn(box, QSizeF(credit.designSize()).scaled(box.size() * 0.6, Qt::KeepAspectRatio)));
}

// The darkening is a template argument because a paint function is called with only the painter,
// the box and a colour.
template <int darkening>
void drawAccentPlate(QPainter& painter, const QRectF& box, const QColor&)
{
    paintPanel(painter, box, dp(Theme::RADIUS), darkened(Theme::accent(), darkening));
}

template <bool focused>
void drawTanixField(QPainter& painter, const QRectF& box, const QColor&)
{
    painter.fillRect(box, Theme::SURFACE);
    painter.fillRect(box.adjusted(0, box.height() - dp(2), 0, 0),
                     focused ? Theme::accent() : Theme::LINE);
}

// The corner is given for class 160; class 240 gets one and a half times as much and class 320
// twice, so 30 becomes 45 and 60. The division is in whole numbers, so an odd corner loses its
// half at 240.
Look korvaButton(const ControlState& state, qreal opacity, int corner)
{
    Look look =
        withMetrics(NonBackgroundButtonSkin(state), {{320, {10, 2 * corner, 20, 0, 64, 64}},
                                                     {240, {7, 3 * corner / 2, 15, 0, 48, 48}},
                                                     {160, {5, corner, 10, 0, 32, 32}}});
    // A fill set on the control wins over the accent, and pressing darkens whichever was chosen
    // before the opacity goes on.
    const QColor fill =
        darkened(state.fillOr(Theme::accent()), state.down ? KORVA_PRESSED_DARKENING : 0);
    look.fill = Theme::withAlpha(fill, opacity);
    return look;
}

Look tanixField(const ControlState& state, int width, int height)
{
    Look look = Skins::textInput(state);
    // The art draws the whole field, so the toolkit's own fill, rounding and lines are taken away.
    look.fill = Qt::NoBrush;
    look.corner = look.border = look.outlineWidth = 0;
    look.art = {state.focused ? drawTanixField<true> : drawTanixField<false>, width, height};
    look.defaultSize = look.art.size();
    return look;
}

} // namespace

constexpr Art BACKDROP_PORTRAIT{drawBackdrop, 768, 1024};
constexpr Art BACKDROP_LANDSCAPE{drawBackdrop, 1024, 768};

constexpr Art QELV2_Left_Logo_Login_iPhone{drawSideLettering, 19, 180};
constexpr Art QELV2_Right_Logo_Login_iPhone{drawSideLettering, 23, 172};
constexpr Art QELV2_Login_iPhone_Portrait{drawBackdrop, 320, 348};
constexpr Art QELV2_Login_iPhone_Landscape{drawBackdrop, 480, 188};
constexpr Art QELV2_Top_Login_iPhone_Portrait{drawBand, 320, 114};
constexpr Art QELV2_Top_Login_iPhone_Landscape{drawBand, 480, 99};
constexpr Art QELV2_Top_Logo_Login_iPhoneV3{drawStackedLogo<Brands::velto>, 297, 116};
constexpr Art QELV2_Bottom_Logo_Login_iPhoneV3{drawPoweredBy, 278, 81};
constexpr Art QELV2_Login_iPad_PortraitV3{drawBackdrop, 768, 892};
constexpr Art QELV2_Login_iPad_LandscapeV3{drawBackdrop, 1024, 636};
constexpr Art QELV2_Top_Logo_Login_iPadV3{drawStackedLogo<Brands::velto>, 535, 224};
constexpr Art QELV2_Bottom_Logo_Login_iPadV3{drawPoweredBy, 416, 119};
constexpr Art QELV2LoginButtonBackUp{drawAccentPlate<0>, 43, 28};
constexpr Art QELV2LoginButtonBackDown{drawAccentPlate<20>, 43, 28};
constexpr Art velto_header_mini{drawWideLogo<Brands::velto>, 240, 83};
constexpr Art velto_bottom_mini{drawPoweredBy, 267, 48};
constexpr Art velto_back_l_mini{drawBackdrop, 320, 368};
constexpr Art velto_header{drawWideLogo<Brands::velto>, 370, 128};
constexpr Art velto_bottom{drawPoweredBy, 476, 99};
constexpr Art velto_back_l{drawBackdrop, 1004, 598};
constexpr Art TanixnovaBlueBack{drawBand, 20, 20};
constexpr Art ButtonTanixBackUp{drawAccentPlate<42>, 288, 138};
constexpr Art ButtonTanixBackDown{drawAccentPlate<56>, 288, 138};
constexpr Art QEL_Search_Page_Back_prtrait{drawBackdrop, 768, 892};
constexpr Art QEL_Search_Page_Back_langscape{drawBackdrop, 892, 768};
constexpr Art BackLogo{drawWideLogo<Brands::velto>, 480, 161};
constexpr Art BackLogo2{drawWideLogo<Brands::velto>, 768, 179};
constexpr Art LogRegBack{drawBackdrop, 768, 1004};

Look KORVALoginButtonSkin(const ControlState& state)
{
    Look look = korvaButton(state, 0.9, 30);
    look.label = Theme::ON_ACCENT;
    look.bold = true;
    return look;
}

Look KORVALoginButtonSkin3(const ControlState& state)
{
    // At opacity 0 the untouched button shows no fill; a press brings up the darkened colour at
    // 0.3.
    return korvaButton(state, state.down ? 0.3 : 0, 20);
}

Look KORVATermsOfUseButtonSkin(const ControlState& state)
{
    // The new state always carries a fill, so the fall-back to the accent in korvaButton never
    // applies here.
    return korvaButton({.down = state.down, .fill = state.fillOr(Theme::SURFACE)}, 1, 20);
}

Look QELLoginV2ButtonSkin(const ControlState& state)
{
    Look look = artButton(state, QELV2LoginButtonBackUp, QELV2LoginButtonBackDown);
    look.label = Theme::ON_ACCENT;
    look.bold = true;
    return look;
}

Look QELLoginV3ButtonMiniSkin(const ControlState& state)
{
    // The sizes follow no single factor, so they cannot be computed from the class: the width is
    // 0.75 of it up to 320, but 480 gets 300 and 640 gets 360.
    return withMetrics(QELLoginV2ButtonSkin(state), {{640, {15, 0, 30, 0, 360, 111}},
                                                     {480, {12, 0, 25, 0, 300, 92}},
                                                     {320, {10, 0, 20, 0, 240, 74}},
                                                     {240, {7, 0, 15, 0, 180, 55}},
                                                     {160, {5, 0, 10, 0, 120, 37}}});
}

Look QELLoginV3ButtonSkin(const ControlState& state)
{
    return withMetrics(QELLoginV2ButtonSkin(state), {{320, {10, 0, 20, 0, 332, 112}},
                                                     {240, {7, 0, 15, 0, 249, 84}},
                                                     {160, {5, 0, 10, 0, 166, 56}}});
}

Look TanixLoginButtonSkin(const ControlState& state)
{
    Look look = artButton(state, ButtonTanixBackUp, ButtonTanixBackDown);
    look.label = Qt::white;
    look.bold = true;
    return look;
}

Look StageTextInputTanixMiniSkin(const ControlState& state)
{
    return tanixField(state, 180, 28);
}

Look StageTextInputTanixMaxiSkin(const ControlState& state)
{
    return tanixField(state, 319, 54);
}

Look TextInputTanixMaxiSkin(const ControlState& state)
{
    return StageTextInputTanixMaxiSkin(state);
}

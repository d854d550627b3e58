/*
 * Turns the state of a button into a Look, one function per skin. The skins share a few bases:
 * tinted for buttons that show only a caption at rest, plateButton for a coloured plate,
 * glyphButton for a plate with a glyph, and artButton for a pair of pictures. A skin then adjusts
 * the Look it got back, so later steps win over earlier ones. Sizes are given either for 160 dpi
 * and passed through dp, or as pixel tables with a row per density.
 */
#include "skins/ButtonSkins.h"

#include "skins/SkinParts.h"
#include "skins/VectorArt.h"

namespace {

// Written without an alpha byte, yet opaque once converted, as QColor ignores the alpha of a QRgb.
constexpr QRgb PALE_LABEL = 0xEEEEEE;
constexpr QRgb PRESSED_LABEL = 0x9F9F9F;
// A named constant, since plateButton takes its colour as a reference template argument, which
// must refer to an object of static storage.
constexpr QColor BLUE_PLATE{0x1F, 0x5F, 0x8F};
constexpr QColor GREEN_PLATE{0x22, 0x6B, 0x48};

// Colour and pressed state are template arguments, so each pair is a function of its own with the
// signature that an Art takes. The ink passed in is unused.
template <const QColor& color, bool down>
void drawColoredPlate(QPainter& painter, const QRectF& box, const QColor&)
{
    drawPlate(painter, box, color, down);
}

template <const QColor& color>
Look plateButton(const ControlState& state)
{
    return artButton(state, {drawColoredPlate<color, false>, 44, 44},
                     {drawColoredPlate<color, true>, 44, 44});
}

/// The plain plate with a glyph and, where there is room for one, a caption.
Look glyphButton(const ControlState& state, const char* glyph, const QString& caption = {})
{
    Look look = plateButton<Theme::RAISED>(state);
    // A glyph with a caption is 18 units a side, whatever Theme::ICON is.
    const int side = caption.isEmpty() ? Theme::ICON : 18;
    look.icon = Icon{glyph, side, side};
    look.caption = caption;
    look.gap = dp(Theme::SPACE_XS);
    look.setPadding(dp(Theme::SPACE_XS));
    return look;
}

/// Sizes are for 160 dpi.
Look scaled(Look look, int gap, int padding, int width, int height)
{
    look.gap = dp(gap);
    look.setPadding(dp(padding));
    look.defaultSize = {dp(width), dp(height)};
    return look;
}

Look squared(Look look)
{
    look.corner = 0;
    look.border = 0;
    return look;
}

// Sets one colour for the up and the pressed state alike; the skins that use it show a press by
// picture or fill.
Look labelled(Look look, const QColor& color)
{
    look.label = color;
    return look;
}

/// Nothing but the caption until pressed; then the fill shows at `alpha`. Never dimmed.
Look tinted(const ControlState& state, qreal alpha, const QColor& defaultFill)
{
    Look look;
    look.label = Theme::TEXT;
    // At rest the alpha is 0, so the fill is there but can't be seen. A fill that comes with the
    // state wins over the default one.
    look.fill = Theme::withAlpha(state.fillOr(defaultFill), state.down ? alpha : 0);
    return look;
}

// Looks at the pressed state only, so being disabled makes no difference to the colour.
QColor pressable(const ControlState& state, const QColor& color)
{
    return darkened(color, state.down ? 50 : 0);
}

Look windowButton(const ControlState& state, const char* glyph)
{
    return withMetrics(glyphButton(state, glyph), {{320, {10, 20, 20, 2, 106, 84}},
                                                   {240, {7, 15, 15, 1, 80, 63}},
                                                   {160, {5, 10, 10, 1, 53, 42}}});
}

} // namespace

Look NonBackgroundButtonSkin(const ControlState& state)
{
    return withMetrics(tinted(state, 0.5, Theme::MUTED), {{640, {15, 30, 30, 0, 96, 96}},
                                                          {480, {12, 25, 25, 0, 80, 80}},
                                                          {320, {10, 20, 20, 0, 64, 64}},
                                                          {240, {7, 15, 15, 0, 48, 48}},
                                                          {160, {5, 10, 10, 0, 32, 32}}});
}

Look WhiteButtonSkin(const ControlState& state)
{
    return withMetrics(
        tinted(state, 0.15, Qt::white),
        {{320, {10, 6, 6, 0, 20, 20}}, {240, {7, 4, 4, 0, 15, 15}}, {160, {5, 3, 3, 0, 10, 10}}});
}

Look StudyListButtonSkin(const ControlState& state)
{
    return withMetrics(tinted(state, 0.15, Qt::white), {{640, {15, 6, 3, 0, 30, 30}},
                                                        {480, {12, 4, 2, 0, 25, 25}},
                                                        {320, {10, 4, 2, 0, 20, 20}},
                                                        {240, {7, 3, 1, 0, 15, 15}},
                                                        {160, {5, 2, 1, 0, 10, 10}}});
}

// Builds on NonBackgroundButtonSkin for the press tint, then puts a second table over its metrics
// and adds the outline. The two skins below start from this one, so a change here reaches them
// too.
Look WhiteRectButtonSkin(const ControlState& state)
{
    Look look = withMetrics(NonBackgroundButtonSkin(state), {{640, {20, 0, 40, 0, 128, 128}},
                                                             {480, {15, 0, 30, 0, 96, 96}},
                                                             {320, {10, 0, 20, 0, 64, 64}},
                                                             {240, {7, 0, 15, 0, 48, 48}},
                                                             {160, {5, 0, 10, 0, 32, 32}}});
    look.outline = pressable(state, Qt::white);
    look.outlineWidth = dp(2);
    return look;
}

// Differs from WhiteRectButtonSkin in the outline colour alone.
Look BlueRectButtonSkin(const ControlState& state)
{
    Look look = WhiteRectButtonSkin(state);
    look.outline = pressable(state, QColor(0x325CA8));
    return look;
}

Look GreyBoldRoundedRectButtonSkin(const ControlState& state)
{
    Look look = WhiteRectButtonSkin(state);
    look.outline = pressable(state, QColor(0xCBCBCB));
    // Replaces the tint that came from NonBackgroundButtonSkin, so this button is filled at rest
    // as well.
    look.fill = pressable(state, state.fillOr(Theme::RAISED));
    // Pixels by density, so no dp here. The corner stays three times the outline: 24 to 8, 18 to 6
    // and 12 to 4.
    look.outlineWidth = byDensity<int>({{320, 8}, {240, 6}, {160, 4}});
    look.corner = byDensity<int>({{320, 24}, {240, 18}, {160, 12}});
    return look;
}

Look UnborderedButtonSkin(const ControlState& state)
{
    Look look = scaled(labelled({}, Theme::TEXT), 5, 0, 30, 20);
    // scaled knows one padding for all four sides, so the uneven one has to be set after it.
    look.padding = {dp(10), dp(5), dp(10), dp(5)};
    look.fill = darkened(state.fillOr(Theme::RAISED), state.down ? 30 : 0);
    return look;
}

Look ButtonSkinMini(const ControlState& state)
{
    return withMetrics(Skins::button(state), {{640, {20, 28, 40, 2, 60, 93}},
                                              {480, {14, 20, 30, 2, 50, 77}},
                                              {320, {10, 20, 8, 2, 40, 62}},
                                              {240, {7, 15, 6, 1, 30, 47}},
                                              {160, {5, 10, 4, 1, 20, 31}}});
}

Look ButtonDBSkin(const ControlState& state)
{
    return withMetrics(artButton(state, butBackGlowing, butBackGlowingDown),
                       {{320, {10, 0, 20, 0, 64, 86}},
                        {240, {7, 0, 15, 0, 48, 65}},
                        {160, {5, 0, 10, 0, 32, 43}}});
}

Look DarkBlueButtonSkin(const ControlState& state)
{
    return scaled(artButton(state, butBackGlowing, butBackGlowingDown), 5, 0, 10, 10);
}

// Uses the same pictures as the two skins above, but darkens the label on a press and gives it a
// black shadow.
Look SimpleButtonSkinMini(const ControlState& state)
{
    Look look = artButton(state, butBackGlowing, butBackGlowingDown);
    look.label = state.down ? PRESSED_LABEL : PALE_LABEL;
    look.labelShadow = Qt::black;
    return look;
}

Look ButtonSkinQZRect(const ControlState& state)
{
    Look look = scaled(plateButton<Theme::LINE>(state), 5, 4, 119, 25);
    // The shadow belongs to a raised button, so it is left out when the button is pressed or
    // disabled.
    if (state.enabled && !state.down) {
        // A distance of 1 at 45 degrees is 0.71 to the right and 0.71 down.
        const qreal offset = Theme::scale() * std::sqrt(0.5);
        look.halo = {Theme::withAlpha(Qt::black, 0.75), 2 * Theme::scale(), {offset, offset}};
    }
    return look;
}

Look GrayCircleButtonSkin(const ControlState& state)
{
    // Densities other than 160 and 240 share the largest pictures, so the buttons of 90 and 108
    // pixels at 480 and 640 dpi use the ones of 72.
    const auto [up, down] =
        Theme::density() == 160   ? std::pair(RoundButtonUp_36x36, RoundButtonDown_36x36)
        : Theme::density() == 240 ? std::pair(RoundButtonUp_54x54, RoundButtonDown_54x54)
                                  : std::pair(RoundButtonUp_72x72, RoundButtonDown_72x72);
    // Already in pixels for this density, so one row of metrics is enough below. At 160 dpi the
    // button is 32 wide and its picture 36.
    const int side = byDensity<int>({{640, 108}, {480, 90}, {320, 72}, {240, 54}, {160, 32}});
    return withMetrics(artButton(state, up, down), {{160, {0, 0, 0, 0, side, side}}});
}

Look ShortGreyButtonQZSkin(const ControlState& state)
{
    return squared(scaled(plateButton<Theme::LINE>(state), 5, 5, 33, 33));
}

Look GrayButtonQZSkin(const ControlState& state)
{
    return squared(scaled(plateButton<Theme::RAISED>(state), 5, 5, 33, 33));
}

Look BlueButtonQZSkin(const ControlState& state)
{
    return scaled(plateButton<BLUE_PLATE>(state), 5, 4, 148, 36);
}

Look GreenButtonQZSkin(const ControlState& state)
{
    return scaled(plateButton<GREEN_PLATE>(state), 5, 4, 148, 36);
}

Look PageCalloutButtonSkin(const ControlState& state)
{
    return scaled(plateButton<Theme::RAISED>(state), 5, 4, 34, 36);
}

// Overrides the gap and padding that glyphButton sets, which HL7ReportButtonSkin4 keeps.
Look HL7ReportButtonSkin5(const ControlState& state)
{
    return scaled(glyphButton(state, "description"), 0, 0, 43, 35);
}

Look MinimizeButtonQZSkin(const ControlState& state)
{
    return windowButton(state, "unfold_less");
}

Look MaximizeButtonQZSkin(const ControlState& state)
{
    return windowButton(state, "unfold_more");
}

Look MinusButtonSkin(const ControlState& state)
{
    return labelled(artButton(state, minusButtonBack, minusButtonBackDown), PALE_LABEL);
}

Look PlusButtonSkin(const ControlState& state)
{
    return labelled(artButton(state, plusButtonBack, plusButtonBackDown), PALE_LABEL);
}

Look NextPrevSeriesButtonSkin(const ControlState& state)
{
    return artButton(state, NextIcon_30x30, NextIconDown_30x30);
}

Look GrayButtonSkin(const ControlState& state)
{
    return labelled(artButton(state, ButtonbackGrayUp, ButtonbackGrayDown), Qt::white);
}

Look QRButtonSkin(const ControlState& state)
{
    return labelled(artButton(state, RoundedLightButtonBackOut, RoundedLightButtonBackDown),
                    Qt::white);
}

Look WLCalloutButtonSkin2(const ControlState& state)
{
    return glyphButton(state, "tune");
}

// The same Look as WLCalloutButtonSkin2; the name does not make it smaller.
Look WLCalloutButtonSkinMini2(const ControlState& state)
{
    return glyphButton(state, "tune");
}

Look RotateCalloutButtonSkin2(const ControlState& state)
{
    return glyphButton(state, "rotate_right");
}

Look RotateCalloutButtonSkinMini2(const ControlState& state)
{
    return glyphButton(state, "rotate_right");
}

// With a caption, glyphButton draws the glyph at 18; LoadButtonSkinn is the same button without
// one and so at Theme::ICON.
Look LoadButtonSkin3(const ControlState& state)
{
    return glyphButton(state, "file_download", "Load");
}

Look StopLoadButtonSkin3(const ControlState& state)
{
    return glyphButton(state, "stop", "Stop");
}

Look OpenSeriesButtonSkin3(const ControlState& state)
{
    return glyphButton(state, "visibility", "View");
}

Look LoadButtonSkinn(const ControlState& state)
{
    return glyphButton(state, "file_download");
}

Look StopLoadButtonSkin(const ControlState& state)
{
    return glyphButton(state, "stop");
}

Look OpenSeriesButtonSkin(const ControlState& state)
{
    return glyphButton(state, "visibility");
}

// The same plate as OpenSeriesButtonSkin with another glyph.
Look OpenSeriesButtonSkin2(const ControlState& state)
{
    return glyphButton(state, "photo_library");
}

Look HL7ReportButtonSkin4(const ControlState& state)
{
    return glyphButton(state, "description");
}

Look ShareButtonSkin2(const ControlState& state)
{
    return glyphButton(state, "share");
}

Look TermsOfUseButtonSkin(const ControlState& state)
{
    return glyphButton(state, "gavel");
}

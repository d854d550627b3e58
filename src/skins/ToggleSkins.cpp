/*
 * Dresses radio buttons and check boxes. Some skins keep the toolkit's toggle and give it a drawn
 * well or ring with a mark, some are whole plates chosen by state, and one is a toolkit radio
 * button with a gradient. The sizes go on after the look is built, because they overwrite its gap,
 * default size and border, and a second table replaces the first.
 */
#include "skins/ToggleSkins.h"

#include "skins/SkinParts.h"
#include "skins/VectorArt.h"

#include <QPainter>

namespace {

constexpr int MARK = 22;

// The border comes last and defaults to 0, so rows for toggles without one can list just three
// numbers.
struct ToggleMetrics {
    int gap;
    int width;
    int height;
    int border = 0;
};

// A radius as large as the width, twice what a circle needs, makes the well round; the other
// variant gets small corners of a set size.
template <bool round, bool down>
void drawWell(QPainter& painter, const QRectF& box, const QColor&)
{
    paintPanel(painter, box, round ? box.width() : dp(Theme::SPACE_XS),
               down ? Theme::LINE : Theme::SURFACE, Theme::MUTED, dp(1.5));
}

template <bool down>
void drawWhiteRing(QPainter& painter, const QRectF& box, const QColor&)
{
    paintPanel(painter, box, box.width(), Qt::NoBrush, down ? Theme::MUTED : Theme::TEXT, dp(2));
}

// The dot is half the box each way, so a mark of 22 holds a dot of 11.
void paintDot(QPainter& painter, const QRectF& box, const QColor& color)
{
    paintPanel(painter, centredIn(box, box.size() / 2), box.width(), color);
}

void drawDot(QPainter& painter, const QRectF& box, const QColor&)
{
    paintDot(painter, box, Theme::accent());
}

template <bool down>
void drawWhiteDot(QPainter& painter, const QRectF& box, const QColor&)
{
    paintDot(painter, box, down ? Theme::MUTED : Theme::TEXT);
}

void drawCheck(QPainter& painter, const QRectF& box, const QColor&)
{
    paintPanel(painter, box, dp(Theme::SPACE_XS), Theme::accent());
    Theme::drawGlyph(painter, centredIn(box, box.size() * 0.85), "check", Theme::ON_ACCENT);
}

/// The toolkit's toggle without a background; `symbol` shows while it is selected.
Look marked(const ControlState& state, Art::Draw icon, Art::Draw symbol)
{
    // Neither the press nor the selection reaches the toolkit's skin: the press is in the icon
    // that the caller picks, and the selection is the symbol set below.
    Look look = Skins::checkBox({.enabled = state.enabled});
    look.icon = {icon, MARK, MARK};
    if (state.selected)
        look.symbol = {symbol, MARK, MARK};
    return look;
}

Look sized(Look look, std::initializer_list<std::pair<int, ToggleMetrics>> rows)
{
    const ToggleMetrics metrics = byDensity(rows);
    look.gap = metrics.gap;
    look.defaultSize = {metrics.width, metrics.height};
    look.border = metrics.border;
    return look;
}

Look face(const ControlState& state, const QString& caption)
{
    Look look = RadioButtonSkinQZBase(state);
    // The base skin leaves its art empty, so it has to be filled in here; the padding of 0 and the
    // glow of a selected button are kept.
    look.art = state.down ? ButtonbackGrayDown : ButtonbackGrayUp;
    look.caption = caption;
    // The row for 160 is half of the one for 320, and the row for 240 is three quarters of it,
    // rounded up from 160.5 by 40.5.
    return sized(look, {{320, {20, 214, 54}}, {240, {15, 161, 41}}, {160, {10, 107, 27}}});
}

} // namespace

Look RadioButtonQZSkin(const ControlState& state)
{
    return sized(marked(state, state.down ? drawWell<true, true> : drawWell<true, false>, drawDot),
                 {{640, {30, 93, 93}},
                  {480, {25, 77, 77}},
                  {320, {20, 62, 62}},
                  {240, {15, 47, 47}},
                  {160, {10, 31, 31}}});
}

Look CheckBoxQZSkin2(const ControlState& state)
{
    // The inner skin has already applied its own sizes; this table replaces them and leaves its
    // padding of 0 alone.
    return sized(CheckBoxQZSkin(state), {{640, {30, 75, 69, 6}},
                                         {480, {25, 62, 57, 4}},
                                         {320, {20, 50, 46, 4}},
                                         {240, {15, 38, 35, 2}},
                                         {160, {10, 25, 23, 2}}});
}

Look FlatWhiteRadioButtonSkin(const ControlState& state)
{
    return sized(state.down ? marked(state, drawWhiteRing<true>, drawWhiteDot<true>)
                            : marked(state, drawWhiteRing<false>, drawWhiteDot<false>),
                 {{320, {20, 62, 62}}, {240, {15, 47, 47}}, {160, {10, 31, 31}}});
}

Look BorderedRadioButtonSkin(const ControlState& state)
{
    Look look = withMetrics(Skins::radioButton(state), {{320, {20, 20, 10, 0, 64, 64}},
                                                        {240, {15, 15, 7, 0, 48, 48}},
                                                        {160, {10, 10, 5, 0, 32, 32}}});
    const QColor chrome = state.fillOr(Theme::RAISED);
    QLinearGradient sheen(0, 0, 0, 1);
    // Object mode measures the gradient in fractions of the painted shape, so 0 to 1 spans its
    // height whatever the size of the button.
    sheen.setCoordinateMode(QGradient::ObjectMode);
    sheen.setStops({{0, lightened(chrome, 70)}, {0.5, chrome}});
    // Only a pressed button that is not selected goes flat; a selected one keeps the sheen while
    // pressed.
    look.fill = state.down && !state.selected ? QBrush(chrome) : QBrush(sheen);
    look.outline = state.down ? Theme::accent() : Theme::LINE;
    look.outlineWidth = dp(1);
    return look;
}

Look DarkBlueRadioButtonSkin(const ControlState& state)
{
    // The choice of art in artButton looks at the press but not at the selection, so the two are
    // joined here and a selected button holds the pressed art.
    Look look = artButton({.down = state.down || state.selected, .enabled = state.enabled},
                          butBackGlowing, butBackGlowingDown);
    look.setPadding(dp(4));
    look.corner = 0;
    return look;
}

Look CheckBoxQZSkin(const ControlState& state)
{
    Look look =
        marked(state, state.down ? drawWell<false, true> : drawWell<false, false>, drawCheck);
    look.setPadding(0);
    // A single row serves every density class, and dp does the scaling instead.
    return sized(look, {{160, {dp(10), dp(34), dp(36), dp(2)}}});
}

Look RadioButtonSkinQZBase(const ControlState& state)
{
    Look look = artButton(state, {}, {});
    look.setPadding(0);
    if (state.selected)
        look.halo = {Theme::withAlpha(QColor(0xC6C7AC), 0.5), 10 * Theme::scale(), {}, 1.5};
    return look;
}

Look RadioButtonSkin_ML(const ControlState& state)
{
    return face(state, "My List");
}

Look RadioButtonSkin_S(const ControlState& state)
{
    return face(state, "Shared");
}

Look RadioButtonSkin_ALL(const ControlState& state)
{
    return face(state, "All");
}

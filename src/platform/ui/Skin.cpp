/*
 * Turns a control's state into a `Look` and paints that look's background. `flat` and `form` start
 * from an empty `Look`; the other skins call a plainer one and overwrite some fields, so a change
 * in `flat` reaches buttons, inputs and toggles alike. The skins keep no state between calls.
 * `paintBackground` works from back to front: halo, panel, art.
 */
#include "platform/ui/Skin.h"

#include "platform/ui/Theme.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr qreal PRESSED_TINT = 0.12;
constexpr qreal SELECTED_TINT = 0.16;
constexpr int PRESSED_DARKENING = 20;

/// Stacks faint, ever smaller panels: much cheaper than a blur, and alike at these sizes.
void paintHalo(QPainter& painter, const QRectF& body, qreal radius, const Halo& halo)
{
    // A blur of 8 gives 4 layers and so 5 panels, grown by 4, 3, 2, 1 and 0. Each gets a fifth of
    // the alpha: 0.5 becomes 0.1 apiece. They overlap fully under the body, while the outermost
    // rim is covered by one panel, which makes the edge fade.
    const int layers = int(std::ceil(halo.blur / 2));
    const qreal alpha = std::min(1.0, halo.color.alphaF() * halo.strength / (layers + 1));
    for (int spread = layers; spread >= 0; --spread) {
        paintPanel(painter, body.translated(halo.offset).adjusted(-spread, -spread, spread, spread),
                   radius + spread, Theme::withAlpha(halo.color, alpha));
    }
}

void setOutline(Look& look, const QColor& color)
{
    look.outline = color;
    look.outlineWidth = dp(1);
}

Look toggle(const ControlState& state, const Icon& icon)
{
    // `selected` and `fill` are held back, so the icon alone shows the choice, without tint or
    // outline.
    Look look = Skins::flat({.down = state.down, .enabled = state.enabled});
    look.gap = dp(12);
    look.padding = {dp(Theme::SPACE_XS), dp(Theme::SPACE_XS), dp(Theme::SPACE_XS),
                    dp(Theme::SPACE_XS)};
    look.leftAligned = true;
    look.icon = icon;
    return look;
}

// The state is a template argument because a drawing function receives only painter, box and
// colour.
template <bool selected>
void drawCheckBox(QPainter& painter, const QRectF& box, const QColor&)
{
    Icon{selected ? "check_box" : "check_box_outline_blank"}.paint(
        painter, box, selected ? Theme::accent() : Theme::MUTED);
}

template <bool selected>
void drawRadioButton(QPainter& painter, const QRectF& box, const QColor&)
{
    Icon{selected ? "radio_button_checked" : "radio_button_unchecked"}.paint(
        painter, box, selected ? Theme::accent() : Theme::MUTED);
}

template <bool on>
void drawSwitch(QPainter& painter, const QRectF& box, const QColor&)
{
    const qreal side = box.height();
    const qreal margin = side / 8;
    // In a box of 48 by 28 the seat is 28 wide and the margin 3.5, leaving a knob of 21. It starts
    // at 3.5 when off and at 23.5 when on.
    const QRectF seat(on ? box.right() - side : box.left(), box.top(), side, side);
    paintPanel(painter, box, side, on ? Theme::accent() : Theme::LINE);
    paintPanel(painter, seat.adjusted(margin, margin, -margin, -margin), side,
               on ? Theme::TEXT : Theme::MUTED);
}

} // namespace

void Look::paintBackground(QPainter& painter, const QRectF& box) const
{
    painter.setOpacity(opacity);
    QRectF body = box;
    if (halo.color.isValid()) {
        // A widget cannot paint outside itself, so the body makes room.
        const qreal room = halo.blur / 2;
        // Right and bottom also give way to the offset, so a shadow falling right or down still
        // fits. With a blur of 8 and an offset of 2 down, a box 40 high gets a body from 4 to 34,
        // and the halo spans 2 to 40.
        body.adjust(room, room, -room - halo.offset.x(), -room - halo.offset.y());
        paintHalo(painter, body, corner / 2.0, halo);
    }
    if (fill.style() != Qt::NoBrush || outlineWidth > 0) {
        paintPanel(painter, body.adjusted(border, border, -border, -border), corner / 2.0, fill,
                   outline, outlineWidth);
    }
    art.paint(painter, body);
}

Look Skins::flat(const ControlState& state)
{
    Look look;
    look.gap = dp(Theme::SPACE_S);
    look.corner = 2 * dp(Theme::RADIUS);
    look.padding = {dp(Theme::SPACE_S), dp(Theme::SPACE_XS), dp(Theme::SPACE_S),
                    dp(Theme::SPACE_XS)};
    look.label = state.selected ? Theme::accent() : Theme::TEXT;
    look.opacity = state.enabled ? 1 : Theme::DISABLED_OPACITY;
    // The order decides: pressed hides selected, and both hide the control's own fill. The outline
    // of a selected control stays while it is pressed.
    if (state.down)
        look.fill = Theme::withAlpha(Theme::TEXT, PRESSED_TINT);
    else if (state.selected)
        look.fill = Theme::withAlpha(Theme::accent(), SELECTED_TINT);
    else if (state.fill.isValid())
        look.fill = state.fill;
    if (state.selected)
        setOutline(look, Theme::accent());
    return look;
}

Look Skins::link(const ControlState& state)
{
    Look look = flat(state);
    look.label = Theme::accent();
    return look;
}

Look Skins::button(const ControlState& state)
{
    Look look = flat(state);
    look.padding = {dp(Theme::SPACE_M), dp(Theme::SPACE_XS), dp(Theme::SPACE_M),
                    dp(Theme::SPACE_XS)};
    // A selected button keeps the tint and accent outline from `flat`; its own fill shows only
    // while it is unselected.
    if (!state.selected) {
        const QColor fill = state.fillOr(Theme::RAISED);
        look.fill = state.down ? lightened(fill, 10) : fill;
        setOutline(look, lightened(Theme::LINE, 6));
    }
    return look;
}

Look Skins::primary(const ControlState& state)
{
    Look look = button(state);
    look.fill = darkened(state.fillOr(Theme::accent()), state.down ? PRESSED_DARKENING : 0);
    // `button` sets an outline whether selected or not. Dropping it, with fill and label replaced
    // too, makes selected and unselected look the same.
    look.outlineWidth = 0;
    look.label = Theme::ON_ACCENT;
    look.bold = true;
    return look;
}

Look Skins::danger(const ControlState& state)
{
    Look look = button(state);
    look.label = Theme::ERROR;
    return look;
}

Look Skins::field(const ControlState& state)
{
    Look look = textInput(state);
    look.leftAligned = true;
    if (state.down)
        look.fill = Theme::RAISED;
    return look;
}

Look Skins::segment(const ControlState& state)
{
    Look look = button(state);
    look.padding = {dp(12), dp(Theme::SPACE_XS), dp(12), dp(Theme::SPACE_XS)};
    if (!state.selected)
        look.label = Theme::MUTED;
    return look;
}

Look Skins::checkBox(const ControlState& state)
{
    return toggle(state, {state.selected ? drawCheckBox<true> : drawCheckBox<false>, 24, 24});
}

Look Skins::radioButton(const ControlState& state)
{
    return toggle(state, {state.selected ? drawRadioButton<true> : drawRadioButton<false>, 24, 24});
}

Look Skins::toggleSwitch(const ControlState& state)
{
    // `down` is not passed on, so a pressed switch gets no tint behind it, unlike a check box.
    Look look = toggle({.enabled = state.enabled},
                       {state.selected ? drawSwitch<true> : drawSwitch<false>, 48, 28});
    look.padding = {0, dp(Theme::SPACE_XS), 0, dp(Theme::SPACE_XS)};
    return look;
}

Look Skins::textInput(const ControlState& state)
{
    // Only `enabled` reaches `flat`, so pressing or selecting brings no tint; `field` adds its own
    // pressed fill.
    Look look = flat({.enabled = state.enabled});
    look.padding = {dp(12), dp(Theme::SPACE_XS), dp(12), dp(Theme::SPACE_XS)};
    look.defaultSize = {dp(160), dp(Theme::TOUCH_TARGET)};
    look.fill = state.fillOr(Theme::SURFACE);
    setOutline(look, state.focused ? Theme::accent() : Theme::LINE);
    return look;
}

Look Skins::form(const ControlState&)
{
    Look look;
    look.gap = dp(Theme::SPACE_M);
    return look;
}

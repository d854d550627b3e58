/*
 * Starts each skin from the general input or form in Skins and overrides single fields, which
 * therefore have to be set after that call.
 */
#include "skins/InputSkins.h"

#include "skins/SkinParts.h"

namespace {

template <bool focused>
void drawFrame(QPainter& painter, const QRectF& box, const QColor&)
{
    paintPanel(painter, box, 0, Qt::NoBrush, focused ? Theme::accent() : Theme::LINE, dp(1));
}

} // namespace

Look TextInputQZSkin(const ControlState& state)
{
    Look look = NoBorderTextInputSkin(state);
    // The frame comes from a picture, because NoBorderTextInputSkin took the outline off; its
    // colour tells whether the input has the focus.
    look.art = {state.focused ? drawFrame<true> : drawFrame<false>, 200, 33};
    look.corner = 0;
    look.defaultSize = look.art.size();
    return look;
}

Look NoBorderTextInputSkin(const ControlState& state)
{
    Look look = Skins::textInput(state);
    look.outlineWidth = 0;
    return look;
}

Look BoldRoundedBorderTextInputSkin(const ControlState& state)
{
    // Passes on just the focus and the fill, so being disabled makes no difference to this look.
    Look look = Skins::textInput({.focused = state.focused, .fill = state.fill});
    look.outlineWidth = byDensity<int>({{320, 8}, {240, 6}, {160, 4}});
    look.corner = 3 * look.outlineWidth;
    return look;
}

Look StageTextInputSkin2(const ControlState& state)
{
    Look look = Skins::textInput(state);
    look.corner = byDensity<int>({{320, 40}, {240, 30}, {160, 20}});
    look.defaultSize = byDensity<QSize>({{320, {600, 66}}, {240, {440, 50}}, {160, {300, 33}}});
    look.border = byDensity<int>({{320, 2}, {160, 1}});
    return look;
}

Look QRFormSkin(const ControlState& state)
{
    Look look = Skins::form(state);
    look.setPadding(0);
    look.fill = state.fillOr(Theme::SURFACE);
    return look;
}

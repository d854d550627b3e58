/*
 * Draws plain outlined panels whose colours and radius are template arguments, so that each art is
 * one ready paint function.
 */
#include "skins/RegisterArt.h"

#include "platform/ui/Theme.h"

namespace {

// The colours come in by reference and must be named objects with static storage; the result of a
// call would not compile.
template <const QColor& fill, const QColor& outline, int radius = Theme::RADIUS>
void drawPanel(QPainter& painter, const QRectF& box, const QColor&)
{
    paintPanel(painter, box, dp(radius), fill, outline, dp(1));
}

} // namespace

constexpr Art whitePanel{drawPanel<Theme::SURFACE, Theme::SURFACE>, 550, 400};
constexpr Art RedPanel{drawPanel<Theme::SURFACE, Theme::ERROR>, 550, 400};
constexpr Art Rounded{drawPanel<Theme::RAISED, Theme::LINE>, 77, 105};
constexpr Art RoundedDark{drawPanel<Theme::BACKGROUND, Theme::LINE>, 77, 105};
constexpr Art RoundedWhite{drawPanel<Theme::RAISED, Theme::MUTED>, 77, 105};
constexpr Art SqrWhite{drawPanel<Theme::SURFACE, Theme::LINE, 0>, 77, 105};

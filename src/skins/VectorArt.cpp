/*
 * Draws the backgrounds of buttons, rows and cards with a handful of functions that work
 * everything out from the box and the theme when they paint. Pressed or selected is a template
 * argument, so the two states of an art are two functions, and a skin switches between constants
 * instead of passing a flag. The colour argument shows only in the arrow.
 */
#include "skins/VectorArt.h"

#include "skins/SkinParts.h"

#include <QPainter>

namespace {

// Far above half of any side drawn with it, which is 100 at most in the design sizes, so the ends
// come out fully round.
constexpr int PILL = 1000;

void drawGlyphOn(QPainter& painter, const QRectF& box, const char* glyph)
{
    // A 30 by 30 button gets a glyph box of 18 by 18.
    Icon{glyph}.paint(painter, centredIn(box, box.size() * 0.6));
}

template <bool down>
void drawRound(QPainter& painter, const QRectF& box, const QColor&)
{
    drawPlate(painter, box, Theme::RAISED, down, PILL);
}

template <bool plus, bool down>
void drawStepper(QPainter& painter, const QRectF& box, const QColor&)
{
    drawPlate(painter, box, Theme::RAISED, down);
    drawGlyphOn(painter, box, plus ? "add" : "remove");
}

template <bool down>
void drawNext(QPainter& painter, const QRectF& box, const QColor& ink)
{
    drawRound<down>(painter, box, ink);
    drawGlyphOn(painter, box, "chevron_right");
}

template <bool down>
void drawGlowing(QPainter& painter, const QRectF& box, const QColor&)
{
    // The plate is the unpressed one in both variants. The press is an accent wash with an accent
    // line, laid over it with the same radius that drawPlate uses by default, so that the edges
    // meet.
    drawPlate(painter, box, Theme::RAISED, false);
    if (down) {
        paintPanel(painter, box, dp(Theme::RADIUS), Theme::withAlpha(Theme::accent(), 0.22),
                   Theme::accent(), dp(1));
    }
}

template <bool down>
void drawGray(QPainter& painter, const QRectF& box, const QColor&)
{
    drawPlate(painter, box, Theme::LINE, down);
}

template <bool down>
void drawLightPill(QPainter& painter, const QRectF& box, const QColor&)
{
    drawPlate(painter, box, lightened(Theme::LINE, 10), down, PILL);
}

template <bool selected>
void drawRow(QPainter& painter, const QRectF& box, const QColor&)
{
    painter.fillRect(box, selected ? Theme::RAISED : Theme::SURFACE);
    painter.fillRect(QRectF(box.left(), box.bottom() - dp(1), box.width(), dp(1)), Theme::LINE);
    // Painted last so that the strip runs the full height, over the dividing line.
    if (selected)
        painter.fillRect(QRectF(box.left(), box.top(), dp(3), box.height()), Theme::accent());
}

void drawCard(QPainter& painter, const QRectF& box, const QColor&)
{
    // The gradient is tied to the corners of the box, so the shade spans the card however far it
    // is stretched.
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setStops({{0, Theme::RAISED}, {1, Theme::SURFACE}});
    paintPanel(painter, box, dp(12), shade, Theme::LINE, dp(1));
}

void drawArrow(QPainter& painter, const QRectF& box, const QColor& ink)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // The triangle points down: in the 11 by 8 design box its corners are (0, 0), (11, 0) and
    // (5.5, 8).
    painter.drawPolygon(
        QPolygonF({box.topLeft(), box.topRight(), {box.center().x(), box.bottom()}}));
}

} // namespace

constexpr Art minusButtonBack{drawStepper<false, false>, 30, 30};
constexpr Art minusButtonBackDown{drawStepper<false, true>, 30, 30};
constexpr Art plusButtonBack{drawStepper<true, false>, 30, 30};
constexpr Art plusButtonBackDown{drawStepper<true, true>, 30, 30};
constexpr Art NextIcon_30x30{drawNext<false>, 30, 30};
constexpr Art NextIconDown_30x30{drawNext<true>, 30, 30};
constexpr Art butBackGlowing{drawGlowing<false>, 550, 400};
constexpr Art butBackGlowingDown{drawGlowing<true>, 550, 400};
constexpr Art RoundButtonUp_36x36{drawRound<false>, 36, 36};
constexpr Art RoundButtonDown_36x36{drawRound<true>, 36, 36};
constexpr Art RoundButtonUp_54x54{drawRound<false>, 54, 54};
constexpr Art RoundButtonDown_54x54{drawRound<true>, 54, 54};
constexpr Art RoundButtonUp_72x72{drawRound<false>, 72, 72};
constexpr Art RoundButtonDown_72x72{drawRound<true>, 72, 72};
constexpr Art ButtonbackGrayUp{drawGray<false>, 287, 138};
constexpr Art ButtonbackGrayDown{drawGray<true>, 287, 138};
constexpr Art RoundedLightButtonBackOut{drawLightPill<false>, 100, 50};
constexpr Art RoundedLightButtonBackDown{drawLightPill<true>, 100, 50};
constexpr Art ListItemNormal{drawRow<false>, 550, 400};
constexpr Art ListItemSelected{drawRow<true>, 550, 400};
constexpr Art ListItemNormal40x20{drawRow<false>, 40, 20};
constexpr Art ListItemSelected40x20{drawRow<true>, 40, 20};
constexpr Art loginBack{drawCard, 1024, 768};
constexpr Art Arr{drawArrow, 11, 8};

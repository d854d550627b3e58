/*
 * Builds the skins of lists, grids and scrollers, and draws the grid's parts. A skin is a value
 * made of measures and callbacks: the grid's skin hands out a frame painter, drawGridRow and a
 * maker of header renderers. The callbacks run after the skin function has returned, so they
 * capture what they need by value.
 */
#include "skins/ListSkins.h"

#include "platform/ui/Theme.h"
#include "skins/VectorArt.h"

#include <QPainter>

namespace {

QLinearGradient downward(const QRectF& box, const QGradientStops& stops)
{
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setStops(stops);
    return gradient;
}

/// The pieces of the grid's frame, by row and column in a three-by-three.
constexpr QPoint DataGridMoonriftSkin_BORD_11{0, 0}, DataGridMoonriftSkin_BORD_12{1, 0},
    DataGridMoonriftSkin_BORD_13{2, 0}, DataGridMoonriftSkin_BORD_21{0, 1},
    DataGridMoonriftSkin_BORD_23{2, 1}, DataGridMoonriftSkin_BORD_31{0, 2},
    DataGridMoonriftSkin_BORD_32{1, 2}, DataGridMoonriftSkin_BORD_33{2, 2};

/// Each piece is cut from one rounded outline, so that they meet at every size.
void drawFramePieces(QPainter& painter, const QRect& grid)
{
    const int corner = dp(Theme::SPACE_XS);
    // The cuts count from 0, so the grid has to start at the origin. With a width of 100 and a
    // corner of 4 they are 0, 4, 96 and 100.
    const int xs[] = {0, corner, grid.width() - corner, grid.width()};
    const int ys[] = {0, corner, grid.height() - corner, grid.height()};
    QRegion pieces;
    for (const QPoint piece :
         {DataGridMoonriftSkin_BORD_11, DataGridMoonriftSkin_BORD_12, DataGridMoonriftSkin_BORD_13,
          DataGridMoonriftSkin_BORD_21, DataGridMoonriftSkin_BORD_23, DataGridMoonriftSkin_BORD_31,
          DataGridMoonriftSkin_BORD_32, DataGridMoonriftSkin_BORD_33}) {
        // Both corner points of a QRect belong to it, so each piece ends one pixel before the next
        // cut: 0 to 3, then 4 to 95.
        pieces += QRect(QPoint(xs[piece.x()], ys[piece.y()]),
                        QPoint(xs[piece.x() + 1] - 1, ys[piece.y() + 1] - 1));
    }
    // The middle cell is not among the pieces, so the frame can't touch the inside of the grid.
    painter.setClipRegion(pieces);
    paintPanel(painter, grid, corner, Qt::NoBrush, Theme::LINE, dp(1));
    painter.setClipping(false);
}

void drawBand(QPainter& painter, const QRect& box, const QColor& color)
{
    // The bands only tint the dark background: even a white one leaves the text readable.
    const QColor edge = Theme::withAlpha(color, 0.015);
    const QColor middle = Theme::withAlpha(color, 0.05);
    // Fades in over the top 6 percent and out over the bottom 6: 3 pixels each in a row of 50.
    painter.fillRect(box, downward(box, {{0, edge}, {0.06, middle}, {0.94, middle}, {1, edge}}));
}

void drawGridRow(QPainter& painter, const ItemRendererBase& row)
{
    const RowStyle& style = row.rowStyle();
    // Rows without an alternating colour get a white band. The hover band is laid over this one,
    // so both tints show.
    drawBand(painter, row.rect(), style.alternatingColor(row.itemIndex()).value_or(Qt::white));
    if (row.isHovered())
        drawBand(painter, row.rect(), style.rollOverColor);
}

} // namespace

DataGridHeaderMoonriftRenderer::DataGridHeaderMoonriftRenderer()
{
    setMinimumSize(21, 21);
}

bool DataGridHeaderMoonriftRenderer::isLit() const
{
    return isEnabled() && (isDown() || underMouse());
}

QColor DataGridHeaderMoonriftRenderer::captionColor() const
{
    // The lit backgrounds are light greys, so the caption turns dark.
    return isLit() ? Theme::BACKGROUND : GridHeaderRenderer::captionColor();
}

void DataGridHeaderMoonriftRenderer::drawBackground(QPainter& painter)
{
    QGradientStops stops{{0, Theme::RAISED}, {1, Theme::SURFACE}};
    // Has to be tested before isLit, which also holds while an enabled header is down.
    if (isDown())
        stops = {{0, QColor(0xAAAAAA)}, {1, QColor(0x929496)}};
    else if (isLit())
        stops = {{0, QColor(0xBBBDBD)}, {1, QColor(0x9FA0A1)}};
    painter.fillRect(rect(), downward(rect(), stops));
    // The line stands on the left edge and is left out at x 0, so it only separates columns.
    if (x() > 0)
        painter.fillRect(0, 0, dp(1), height(), Theme::LINE);
}

namespace Skins {

ScrollerSkin AlwaysInvisibleScrollerSkin()
{
    return {[] { return new AlwaysInvisibleVScrollBar; },
            [] { return new AlwaysInvisibleHScrollBar; }};
}

ListSkin NonBouncingListSkin()
{
    return {.inset = 1, .overshootEnabled = false, .requestedMinRowCount = 5};
}

ListSkin GradientListSkin()
{
    const int frame = dp(3);
    const auto draw = [frame](QPainter& painter, const QRect& box) {
        painter.fillRect(box, downward(box, {{0, Qt::white}, {1, QColor(0x003968)}}));
        // Covers all but a rim of the first gradient. Its own gradient still runs over the full
        // box, so the colours don't shift with the rim's width.
        painter.fillRect(box.adjusted(frame, frame, -frame, -frame),
                         downward(box, {{0, QColor(0x202228)}, {250 / 255.0, QColor(0x010101)}}));
    };
    return {.drawBackground = draw, .inset = frame};
}

DataGridSkin DataGridMoonriftSkin(std::optional<QColor> borderColor)
{
    // One pixel, not scaled by dp. Without a colour it is 0, so the background fills the whole
    // grid and the inset is dp(2) alone.
    const int border = borderColor ? 1 : 0;
    const auto drawFrame = [=](QPainter& painter, const QRect& grid, const QRect& header) {
        painter.fillRect(grid.adjusted(border, border, -border, -border), Theme::BACKGROUND);
        painter.fillRect(header.left(), header.bottom() + 1, header.width(), dp(1), Theme::LINE);
        drawFramePieces(painter, grid);
        if (borderColor)
            paintPanel(painter, grid, 0, Qt::NoBrush, *borderColor, border);
    };
    return {.minimumSize = {89, 84},
            .inset = dp(2) + border,
            .overshootEnabled = false,
            .disabledOpacity = 0.5,
            .drawFrame = drawFrame,
            .drawRow = drawGridRow,
            .headerRenderer = [] { return new DataGridHeaderMoonriftRenderer; }};
}

Look SortCalloutSkin(const ControlState& state)
{
    Look look = button(state);
    // The picture is to show by itself, so the general button's fill and outline go.
    look.fill = Qt::NoBrush;
    look.outline = {};
    look.art = state.down ? butBackGlowingDown : butBackGlowing;
    look.label = QColor(state.down ? 0x9F9F9F : 0xEEEEEE);
    return look;
}

} // namespace Skins

/*
 * Paints scalable pictures and panels, and holds the small geometry and colour sums they need. A
 * drawing function gets the whole box, while a glyph is first given a square side that fits the
 * box and is then centred in it. Both painting routines save and restore the painter, so the
 * caller's pen, brush and hints survive.
 */
#include "platform/ui/Art.h"

#include "platform/ui/Theme.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr qreal GLYPH_SHARE = 0.8;

/// A glyph leaves a margin in a large design box and has the standard size in a small or flat one.
qreal glyphSize(const QSize& design, const QSizeF& box)
{
    const qreal shorter = std::min(design.width(), design.height());
    const qreal longer = std::max(design.width(), design.height());
    const qreal designed = std::max(GLYPH_SHARE * shorter, std::min<qreal>(Theme::ICON, longer));
    // The tighter direction decides. With a standard icon size below 80, a design of 100 by 100
    // asks for 80, and a box of 50 by 200 scales that by 0.5 to 40.
    return designed * std::min(box.width() / design.width(), box.height() / design.height());
}

} // namespace

bool Art::operator==(const Art& other) const
{
    // Glyph names are compared as text, and qstrcmp accepts the null name of a drawing.
    return qstrcmp(_glyph, other._glyph) == 0 && _draw == other._draw &&
           _designSize == other._designSize;
}

QSize Art::size() const
{
    return {dp(_designSize.width()), dp(_designSize.height())};
}

void Art::paint(QPainter& painter, const QRectF& box, const QColor& ink) const
{
    if (!*this || box.isEmpty())
        return;
    const QColor color = ink.isValid() ? ink : Theme::TEXT;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (_draw) {
        _draw(painter, box, color);
    } else {
        const qreal side = glyphSize(_designSize, box.size());
        Theme::drawGlyph(painter, centredIn(box, {side, side}), _glyph, color);
    }
    painter.restore();
}

void paintPanel(QPainter& painter, const QRectF& box, qreal radius, const QBrush& fill,
                const QColor& outline, qreal outlineWidth)
{
    const bool outlined = outline.isValid() && outlineWidth > 0;
    // A pen straddles its path, so the path moves in by half the outline: 1 pixel for an outline
    // of 2.
    const qreal inset = outlined ? outlineWidth / 2 : 0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill);
    painter.setPen(outlined
                       ? QPen(outline, outlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                       : QPen(Qt::NoPen));
    const QRectF shape = box.adjusted(inset, inset, -inset, -inset);
    // More than half a side cannot be rounded: a panel of 100 by 20 with radius 50 gets 10, which
    // makes its ends semicircles.
    const qreal rounding = std::min({radius, shape.width() / 2, shape.height() / 2});
    painter.drawRoundedRect(shape, rounding, rounding);
    painter.restore();
}

QRectF centredIn(const QRectF& box, const QSizeF& size)
{
    QRectF result({}, size);
    result.moveCenter(box.center());
    return result;
}

QColor darkened(const QColor& color, int percent)
{
    // At 15 percent, 200 becomes 200 * 85 / 100 = 170.
    const auto channel = [percent](int value) { return value * (100 - percent) / 100; };
    return {channel(color.red()), channel(color.green()), channel(color.blue()), color.alpha()};
}

QColor lightened(const QColor& color, int percent)
{
    // At 50 percent, 100 becomes 100 + 155 * 50 / 100 = 177, the half dropped.
    const auto channel = [percent](int value) { return value + (255 - value) * percent / 100; };
    return {channel(color.red()), channel(color.green()), channel(color.blue()), color.alpha()};
}

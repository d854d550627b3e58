// What the tables of skins and art are written with.
#pragma once

#include "platform/ui/Skin.h"
#include "platform/ui/Theme.h"

#include <initializer_list>

/// The row of the current density class; the last row serves every class that has none.
template <class Row>
Row byDensity(std::initializer_list<std::pair<int, Row>> rows)
{
    for (const auto& [density, row] : rows) {
        if (density == Theme::density())
            return row;
    }
    return std::prev(rows.end())->second;
}

/// A button's sizes in device pixels; the padding is the same on all sides.
struct ButtonMetrics {
    int gap;
    int corner;
    int padding;
    int border;
    int width;
    int height;
};

/// `look` with the metrics of the current density class.
Look withMetrics(Look look, std::initializer_list<std::pair<int, ButtonMetrics>> rows);

/// A button with the toolkit's metrics that is nothing but its art: `down` while pressed, else
/// `up`.
Look artButton(const ControlState& state, const Art& up, const Art& down);

/// A plate of one colour with a hairline rim, lighter while pressed. The corners keep their shape
/// however the plate is stretched.
void drawPlate(QPainter& painter, const QRectF& box, const QColor& color, bool down,
               int radius = Theme::RADIUS);

/// One line of bold text, as tall as `box` allows and shrunk to its width.
void drawLettering(QPainter& painter, const QRectF& box, const QString& text, const QColor& color,
                   Qt::Alignment alignment = Qt::AlignCenter);

/*
 * Builds and paints a millimetre scale. ScaleBars::arrange gives each bar its millimetres per
 * pixel, then a length and a place; draw() turns these into lines, which render() strokes.
 */
#include "objects/display/DisplayRuler.h"

#include "objects/display/ImageTransform.h"
#include "platform/ui/Theme.h"
#include "services/graphic/Color.h"

#include <QPainter>

#include <stdexcept>

namespace {

constexpr double MM_PER_TICK = 10;
constexpr int TICKS_PER_SIDE = 5;
/// Leaves 2 mm past each end tick.
constexpr double BAR_MM = 104;

} // namespace

DisplayRuler::DisplayRuler(QWidget* host, double x, double y)
    : AdvancedLightComponent(host, x, y), _color(Color::YELLOW)
{
    setSize(100, 10);
}

void DisplayRuler::setDirection(const QString& direction)
{
    if (direction != DIRECTION_V && direction != DIRECTION_H)
        throw std::invalid_argument("argument has illegal value: " + direction.toStdString());
    setProperty(_direction, direction, PROPERTY_DIRECTION);
}

void DisplayRuler::draw()
{
    // The same layout serves both directions: `along` runs down the left bar or across the bottom
    // one, and `point` turns the pair into x and y.
    const bool vertical = _direction == DIRECTION_V;
    const double length = vertical ? _size.height() : _size.width();
    const double thickness = vertical ? _size.width() : _size.height();
    // `depth` counts from the display's edge.
    const auto point = [&](double along, double depth) {
        return vertical ? QPointF(depth, along) : QPointF(along, thickness - depth);
    };

    // At 0.5 mm a pixel a tick comes every 20 pixels, and the spine reaches 100 pixels to either
    // side of the middle.
    const double tickDistance = MM_PER_TICK / _pixelSize;
    const double middle = length / 2;
    // A bar cut short by a small display gets a shorter spine, and the ticks that fall outside it
    // are left out below.
    const double reach = std::min(TICKS_PER_SIDE * tickDistance, middle);
    _lines = {{point(middle - reach, 1), point(middle + reach, 1)}};
    for (int tick = -TICKS_PER_SIDE; tick <= TICKS_PER_SIDE; ++tick) {
        const double along = middle + tick * tickDistance;
        // Ticks -5, 0 and 5 take the full thickness, the others half.
        const double depth = tick % TICKS_PER_SIDE == 0 ? thickness : thickness / 2;
        if (along >= 0 && along <= length)
            _lines << QLineF(point(along, 1), point(along, depth));
    }
}

void DisplayRuler::render(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(_color), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(_lines);
}

ScaleBars::ScaleBars(QWidget* host) : left(host), bottom(host)
{
    left.setDirection(DisplayRuler::DIRECTION_V);
}

void ScaleBars::arrange(const ImageTransform& transform, double xSpacing, double ySpacing)
{
    // On its side, the picture has its columns running down the display, so each bar needs the
    // other spacing.
    if (transform.isOnItsSide())
        std::swap(xSpacing, ySpacing);
    const QSizeF display = transform.display;
    const int thickness = dp(THICKNESS);

    // A spacing of 0.5 mm at zoom 2 gives 0.25 mm a pixel, and so a bar of 416 pixels if the
    // display is that high. Both the spacing and the zoom must be above zero, as the next line
    // divides by the result.
    left.setPixelSize(ySpacing / transform.zoom);
    left.setSize(thickness, std::min(BAR_MM / left.pixelSize(), display.height()));
    left.move(0, (display.height() - left.size().height()) / 2);

    bottom.setPixelSize(xSpacing / transform.zoom);
    bottom.setSize(std::min(BAR_MM / bottom.pixelSize(), display.width()), thickness);
    bottom.move((display.width() - bottom.size().width()) / 2, display.height() - thickness);
}

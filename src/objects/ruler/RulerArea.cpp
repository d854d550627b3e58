/*
 * Lets the user draw one line over a picture and measures it. The line comes from press(),
 * moveTo() and release(), or ready-made through displayInfo(). It is stored with its own scale,
 * converted to the current zoom for painting and reporting, and divided by its scale for
 * measuring. Each of these changes, and a new picture, ends in refresh(), which renews the text,
 * repaints the host and bubbles CHANGE; only release() bubbles COMPLETE.
 */
#include "objects/ruler/RulerArea.h"

#include "platform/base/Clock.h"
#include "platform/base/Convert.h"
#include "platform/ui/Theme.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

namespace {

constexpr double BLINK_MS = 500;
constexpr double RING_RATIO = 1.5;
constexpr double GLOW = 4;

RulerPoint makeMarker(QWidget* host)
{
    return {host, dp(Constants::RULER_POINT_RADIUS), Constants::RULER_COLOR};
}

QString distanceText(double millimetres)
{
    // Rounds to one decimal: 12.34 becomes 123.4, then 123, then 12.3.
    return "Distance: " + numberToText(roundHalfUp(millimetres * 10) / 10) + " (mm)";
}

} // namespace

RulerPoint::RulerPoint(QWidget* host, int radius, QRgb color)
    : _host(host), _radius(radius), _color(color)
{
}

void RulerPoint::blink()
{
    _blinkStart = Clock::elapsed();
    // The callback holds `this`, so a point must stay where it is while it blinks. The repaint is
    // requested before the check, so one more paint follows the cancelling and leaves the bare
    // dot.
    _blinking = Clock::everyFrame([this] {
        _host->update();
        if (ringOpacity() == 0)
            _blinking.cancel();
    });
}

double RulerPoint::ringOpacity() const
{
    // Falls from 1 to 0 within BLINK_MS, steeply at first: after 250 ms it is 0.5 to the fifth
    // power, about 0.03. The max makes it exactly 0 afterwards, which blink() compares with.
    return std::pow(std::max(0.0, 1 - double(Clock::elapsed() - _blinkStart) / BLINK_MS), 5);
}

void RulerPoint::paint(QPainter& painter, QPointF center) const
{
    if (_blinking.isActive()) {
        const double opacity = ringOpacity();
        const int widest = _radius * GLOWING_SCALE_FACTOR;
        // The ring grows as it fades. For radius 2 the widest is 8: opacity 1 gives an outer
        // radius of 2, and opacity 0.5 gives 5. The breadth is then 5 - 5 / 1.5, about 1.67, and
        // as a pen is centred on its path, the ellipse runs at about 4.17.
        const double outer = std::floor(widest - (widest - _radius) * opacity);
        const double breadth = outer - outer / RING_RATIO;
        const double middle = outer - breadth / 2;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Theme::withAlpha(_color, opacity / 3), breadth + GLOW));
        painter.drawEllipse(center, middle, middle);
        painter.setPen(QPen(Theme::withAlpha(_color, opacity), breadth));
        painter.drawEllipse(center, middle, middle);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(_color));
    painter.drawEllipse(center, _radius, _radius);
}

// measure() reads the line and the spacings, so these must stay declared before `_distanceString`.
RulerArea::RulerArea(QWidget* host)
    : _host(host), _markers{makeMarker(host), makeMarker(host)}, _distanceString(measure())
{
}

void RulerArea::setPicture(QSizeF size, double zoom, double xSpacing, double ySpacing)
{
    _size = size;
    _zoom = zoom;
    _xSpacing = xSpacing;
    _ySpacing = ySpacing;
    refresh();
}

void RulerArea::displayInfo(const std::optional<RulerInfo>& info)
{
    // The second comparison catches the user's own measurement coming back as release() reported
    // it, at the current zoom; it would otherwise blink again. No info at all passes on and
    // removes the line.
    if (info && (*info == _line || *info == getInfo()))
        return;
    _drawing = false;
    _line = info && info->hasLine() ? *info : RulerInfo();
    if (_line.hasLine()) {
        // measure() divides by the scale, so a line without a positive one is given the current
        // zoom.
        _line = _line.atScale(_line.scale > 0 ? _line.scale : _zoom);
        for (RulerPoint& marker : _markers)
            marker.blink();
    }
    refresh();
}

void RulerArea::press(QPointF point)
{
    if (!_enabled || !contains(point))
        return;
    _drawing = true;
    _line = {point, point, _zoom};
    _markers[0].blink();
    refresh();
}

void RulerArea::moveTo(QPointF point)
{
    if (!_drawing)
        return;
    if (!contains(point)) {
        release();
        return;
    }
    // The touch is in current coordinates, the line in its own. For a line begun at zoom 1 and
    // continued at zoom 2, a touch at 100 is stored as 50.
    _line.endPoint = point * (_line.scale / _zoom);
    refresh();
}

void RulerArea::release()
{
    // Does nothing when no line is being drawn, as when the finger lifts after moveTo() has
    // already finished the line at the edge.
    if (!std::exchange(_drawing, false))
        return;
    _markers[1].blink();
    refresh();
    bubbleEvent(_host, RulerEvent::COMPLETE, getInfo());
}

void RulerArea::paint(QPainter& painter) const
{
    const RulerInfo line = getInfo();
    if (!line.startPoint || !line.endPoint)
        return;
    const QPointF start = *line.startPoint;
    const QPointF end = *line.endPoint;
    painter.setPen(QPen(QColor(Constants::RULER_COLOR), dp(Constants::RULER_LINE_THICKNESS),
                        Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(start, end);
    _markers[0].paint(painter, start);
    if (!_drawing)
        _markers[1].paint(painter, end);
}

bool RulerArea::contains(QPointF point) const
{
    return QRectF({}, _size * _zoom).contains(point);
}

QString RulerArea::measure() const
{
    if (!_line.startPoint || !_line.endPoint)
        return distanceText(0);
    // Each axis has its own spacing. A line of 60 by 80 at scale 2 covers 30 by 40 pixels; at 0.5
    // mm each that is 15 by 20 mm, so 25 mm long.
    const QPointF pixels = (*_line.endPoint - *_line.startPoint) / _line.scale;
    const double millimetres = std::hypot(pixels.x() * _xSpacing, pixels.y() * _ySpacing);
    const bool calibrated = _xSpacing > 0 && _ySpacing > 0 && std::isfinite(millimetres);
    return calibrated ? distanceText(millimetres) : QString("Resolution is not defined");
}

void RulerArea::refresh()
{
    _distanceString = measure();
    _host->update();
    bubbleEvent(_host, RulerEvent::CHANGE);
}

// The "Measure" tool: one straight line over the picture, and its length in millimetres.
#pragma once

#include "platform/ui/Events.h"
#include "records/display/RulerInfo.h"

#include <QRgb>
#include <QSizeF>

#include <array>

class QPainter;
class QWidget;

/// Sizes are for 160 dpi.
namespace Constants {
inline constexpr QRgb RULER_COLOR = 0xFCB400;
inline constexpr int RULER_POINT_RADIUS = 2;
inline constexpr int RULER_LINE_THICKNESS = 2;
} // namespace Constants

/// Both bubble from the ruler's host.
namespace RulerEvent {
/// The user has finished a measurement.
inline constexpr Event<RulerInfo> COMPLETE{"rulerEvent_complete"};
/// The distance text has been refreshed.
inline constexpr Event<> CHANGE{"rulerEvent_change"};
} // namespace RulerEvent

/// An end of the line: a dot, around which a ring can spread and fade.
class RulerPoint {
public:
    static constexpr int GLOWING_SCALE_FACTOR = 4;

    RulerPoint(QWidget* host, int radius = 5, QRgb color = 0xFFFFFF);

    void blink();
    void paint(QPainter& painter, QPointF center) const;

private:
    double ringOpacity() const;

    QWidget* _host;
    int _radius;
    QRgb _color;
    qint64 _blinkStart = 0;
    Subscription _blinking;
};

/// Its coordinates are picture pixels times the zoom.
class RulerArea {
public:
    explicit RulerArea(QWidget* host);

    bool enabled() const { return _enabled; }
    /// A disabled ruler keeps its line but starts no new one.
    void setEnabled(bool enabled) { _enabled = enabled; }

    /// The picture beneath, and the millimetres between its columns and its rows. The line stays on
    /// its pixels and is measured anew.
    void setPicture(QSizeF size, double zoom, double xSpacing, double ySpacing);

    const QString& distanceString() const { return _distanceString; }
    RulerInfo getInfo() const { return _line.atScale(_zoom); }
    /// Shows a measurement from elsewhere, which is not reported back.
    void displayInfo(const std::optional<RulerInfo>& info);

    // A touch. One that leaves the picture finishes the line at its last point inside.
    void press(QPointF point);
    void moveTo(QPointF point);
    void release();

    void paint(QPainter& painter) const;

private:
    bool contains(QPointF point) const;
    QString measure() const;
    void refresh();

    QWidget* _host;
    std::array<RulerPoint, 2> _markers;
    QSizeF _size;
    double _zoom = 1;
    double _xSpacing = 0.5;
    double _ySpacing = 0.5;
    /// At the zoom at which it was drawn or received, so that zooming never wears it down.
    RulerInfo _line;
    QString _distanceString;
    bool _enabled = true;
    bool _drawing = false;
};

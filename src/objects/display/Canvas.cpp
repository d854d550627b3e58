/*
 * Collects pen strokes in one layer for each zoom, and paints each layer scaled from its own zoom
 * to the current one. A press opens a stroke, moves extend it, and a release or a point outside
 * ends it. `_drawing` points into `_layers`, which is a list so that adding or reordering layers
 * leaves that pointer valid.
 */
#include "objects/display/Canvas.h"

#include "services/graphic/Color.h"

#include <QPainter>

#include <algorithm>

Canvas::Canvas(QWidget* host, double width, double height)
    : AdvancedLightComponent(host), _lineColor(Color::RED)
{
    setSize(width, height);
}

void Canvas::clear()
{
    // Must go together with the layers, or the next move would write through a dangling pointer.
    _drawing = nullptr;
    _layers.clear();
    repaint();
}

void Canvas::press(QPointF point)
{
    if (_drawing || !contains(point))
        return;
    if (!raiseLayerOfScale())
        _layers.push_back({scaleX()});
    _drawing = &_layers.back();
    _drawing->strokes.push_back({{point}, _lineColor, _lineThickness});
}

void Canvas::moveTo(QPointF point)
{
    if (!_drawing || !contains(point)) {
        release();
        return;
    }
    // Stores the point at the layer's zoom: in a layer begun at 2 and now shown at 4, x = 100 is
    // kept as 50.
    _drawing->strokes.back().points << point * _drawing->bundledScaleValue / scaleX();
    repaint();
}

void Canvas::commitScale()
{
    raiseLayerOfScale();
}

bool Canvas::raiseLayerOfScale()
{
    const auto layer = std::ranges::find(_layers, scaleX(), &DrawingCanvas::bundledScaleValue);
    if (layer == _layers.end())
        return false;
    _layers.splice(_layers.end(), _layers, layer);
    return true;
}

void Canvas::render(QPainter& painter) const
{
    painter.setOpacity(_lineAlpha);
    const QTransform base = painter.transform();
    for (const DrawingCanvas& layer : _layers) {
        const double scale = scaleX() / layer.bundledScaleValue;
        // The pen is scaled too, so a stroke 2 wide looks 4 wide at twice its zoom.
        painter.setTransform(QTransform(base).scale(scale, scale));
        for (const auto& stroke : layer.strokes) {
            painter.setPen(QPen(QColor(stroke.color), stroke.thickness, Qt::SolidLine, Qt::RoundCap,
                                Qt::RoundJoin));
            if (stroke.points.size() > 1)
                painter.drawPolyline(stroke.points);
        }
    }
}

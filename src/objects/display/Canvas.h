// The pen's freehand strokes over the picture.
#pragma once

#include "objects/display/LightComponent.h"

#include <QPolygonF>
#include <QRgb>

#include <list>
#include <vector>

/// The strokes that were drawn at one zoom, in display pixels at that zoom.
struct DrawingCanvas {
    struct Stroke {
        QPolygonF points;
        QRgb color;
        double thickness;
    };

    double bundledScaleValue = 1;
    std::vector<Stroke> strokes;
};

/// Keeps one layer for each zoom and rescales it, so a stroke stays on the same part of the
/// picture.
class Canvas : public AdvancedLightComponent {
public:
    static constexpr Word PROPERTY_LINE_ALPHA{"propertyLineAlpha"};

    explicit Canvas(QWidget* host, double width = 100, double height = 100);

    double lineAlpha() const { return _lineAlpha; }
    void setLineAlpha(double alpha) { setProperty(_lineAlpha, alpha, PROPERTY_LINE_ALPHA); }
    // These two hold from the next stroke on.
    double lineThickness() const { return _lineThickness; }
    void setLineThickness(double thickness) { _lineThickness = thickness; }
    QRgb lineColor() const { return _lineColor; }
    void setLineColor(QRgb color) { _lineColor = color; }

    /// The last one is on top.
    const std::list<DrawingCanvas>& layers() const { return _layers; }
    void clear();

    // A touch, in the canvas's coordinates. One that leaves the canvas ends its stroke.
    void press(QPointF point);
    void moveTo(QPointF point);
    void release() { _drawing = nullptr; }

protected:
    void commitScale() override;
    void render(QPainter& painter) const override;

private:
    bool contains(QPointF point) const { return QRectF({}, _size).contains(point); }
    bool raiseLayerOfScale();

    std::list<DrawingCanvas> _layers;
    /// The layer of the stroke under way.
    DrawingCanvas* _drawing = nullptr;
    double _lineAlpha = 1;
    double _lineThickness = 2;
    QRgb _lineColor;
};

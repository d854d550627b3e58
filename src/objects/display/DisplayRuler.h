// The scale bars at the left and the bottom edge of the image display.
#pragma once

#include "objects/display/LightComponent.h"

#include <QLineF>
#include <QRgb>

struct ImageTransform;

/// Marks 100 mm of the image, with a tick every 10 mm.
class DisplayRuler : public AdvancedLightComponent {
public:
    static constexpr Word DIRECTION_V{"vertical"};
    static constexpr Word DIRECTION_H{"horizontal"};
    static constexpr Word PROPERTY_COLOR{"propertyColor"};
    static constexpr Word PROPERTY_DIRECTION{"propertyDirection"};
    static constexpr Word PROPERTY_PIXEL_SIZE{"propertyPixelSize"};

    explicit DisplayRuler(QWidget* host = nullptr, double x = 0, double y = 0);

    const QString& direction() const { return _direction; }
    void setDirection(const QString& direction);
    /// Millimetres of the image for each display pixel.
    double pixelSize() const { return _pixelSize; }
    void setPixelSize(double size) { setProperty(_pixelSize, size, PROPERTY_PIXEL_SIZE); }
    QRgb color() const { return _color; }
    void setColor(QRgb color) { setProperty(_color, color, PROPERTY_COLOR); }

    /// As of the last draw pass: the spine, then the ticks.
    const QList<QLineF>& lines() const { return _lines; }

protected:
    void draw() override;
    void render(QPainter& painter) const override;

private:
    QString _direction = DIRECTION_H;
    double _pixelSize = 1;
    QRgb _color;
    QList<QLineF> _lines;
};

struct ScaleBars {
    static constexpr int THICKNESS = 10;

    explicit ScaleBars(QWidget* host);
    /// The spacings are millimetres between the picture's columns and between its rows.
    void arrange(const ImageTransform& transform, double xSpacing, double ySpacing);

    DisplayRuler left;
    DisplayRuler bottom;
};

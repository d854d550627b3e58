// The button that chooses the pen's colour and erases its strokes.
#pragma once

#include "platform/ui/Callout.h"

/// A swatch.
class ColorButton : public Button {
public:
    ColorButton(QRgb color, const QString& name);

    QRgb selectedColor() const { return _color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRgb _color;
};

/// The swatches. A tap on another than the selected one bubbles ViewEvent::COLOR_CHANGED.
class CPCalloutButtonView : public Box {
public:
    CPCalloutButtonView();

    QRgb selectedColor() const { return _color; }
    void setSelectedColor(QRgb color);

private:
    QRgb _color;
    std::vector<ColorButton*> _swatches;
};

class CPCalloutButton : public CalloutButton {
public:
    CPCalloutButton();

    QRgb selectedColor() const { return _color; }
    void setSelectedColor(QRgb color);

    /// The user has chosen another colour.
    Signal<QRgb> change;
    /// The user wants the strokes erased.
    Signal<> clear;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void accept();

    QRgb _color;
    CPCalloutButtonView* _picker;
};

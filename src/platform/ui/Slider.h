// A horizontal slider over a range of numbers, in steps.
#pragma once

#include "platform/base/Signal.h"

#include <QWidget>

#include <functional>

class Slider : public QWidget {
public:
    /// `name` is the accessible name and object name. A step of 0 slides freely.
    explicit Slider(const QString& name, double minimum = 0, double maximum = 10, double step = 1);

    /// Every change by the user, also while dragging; never `setValue`.
    Signal<double> changed;

    /// Runs `handler` at every change by the user for as long as the slider lives.
    Slider* onChange(std::function<void(double)> handler);

    double minimum() const { return _minimum; }
    double maximum() const { return _maximum; }
    double value() const { return _value; }
    void setRange(double minimum, double maximum);
    /// Held within the range, but not moved to a step.
    void setValue(double value);
    /// Where the thumb's centre stands for a value.
    QPoint positionOf(double value) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRectF track() const;
    void slideTo(double value);

    double _minimum;
    double _maximum;
    double _step;
    double _value;
};

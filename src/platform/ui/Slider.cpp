/*
 * Maps pointer positions and arrow keys to a number and paints it as a thumb on a track. User
 * input goes through `slideTo`, which snaps to a step, stores through `setValue` and signals a
 * real change. `track` is the shared geometry for painting and for reading the pointer.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/Art.h"
#include "platform/ui/Theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr int THUMB = 22;
constexpr int TRACK = 4;
constexpr int FREE_KEY_STEPS = 20;

} // namespace

Slider::Slider(const QString& name, double minimum, double maximum, double step)
    : _minimum(minimum), _maximum(std::max(minimum, maximum)), _step(step), _value(minimum)
{
    setObjectName(name);
    setAccessibleName(name);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

Slider* Slider::onChange(std::function<void(double)> handler)
{
    changed.connect(this, std::move(handler));
    return this;
}

void Slider::setRange(double minimum, double maximum)
{
    _minimum = minimum;
    _maximum = std::max(minimum, maximum);
    setValue(_value);
}

void Slider::setValue(double value)
{
    // `std::clamp` would let NaN through, and needs a maximum no smaller than the minimum, which
    // the constructor and `setRange` ensure.
    _value = std::isnan(value) ? _minimum : std::clamp(value, _minimum, _maximum);
    update();
}

QPoint Slider::positionOf(double value) const
{
    const double span = _maximum - _minimum;
    // An empty range would divide by zero; its thumb rests at the start.
    const double share = span > 0 ? (value - _minimum) / span : 0;
    return QPointF(track().left() + share * track().width(), track().center().y()).toPoint();
}

QSize Slider::sizeHint() const
{
    return {dp(160), dp(Theme::TOUCH_TARGET)};
}

QSize Slider::minimumSizeHint() const
{
    return {2 * dp(Theme::TOUCH_TARGET), dp(Theme::TOUCH_TARGET)};
}

void Slider::paintEvent(QPaintEvent*)
{
    const QColor color = isEnabled() ? Theme::accent() : darkened(Theme::MUTED, 40);
    const QPointF thumb = positionOf(_value);
    QRectF passed = track();
    passed.setRight(thumb.x());

    QPainter painter(this);
    paintPanel(painter, track(), dp(TRACK), Theme::LINE);
    paintPanel(painter, passed, dp(TRACK), color);
    paintPanel(painter, centredIn({thumb, thumb}, QSizeF(dp(THUMB), dp(THUMB))), dp(THUMB), color);
}

void Slider::mousePressEvent(QMouseEvent* event)
{
    mouseMoveEvent(event);
}

void Slider::mouseMoveEvent(QMouseEvent* event)
{
    const double share = (event->position().x() - track().left()) / track().width();
    slideTo(_minimum + share * (_maximum - _minimum));
}

void Slider::keyPressEvent(QKeyEvent* event)
{
    const double step = _step > 0 ? _step : (_maximum - _minimum) / FREE_KEY_STEPS;
    if (event->key() == Qt::Key_Left)
        slideTo(_value - step);
    else if (event->key() == Qt::Key_Right)
        slideTo(_value + step);
    else
        event->ignore();
}

QRectF Slider::track() const
{
    // Half a thumb stays free at either end. The minimum of 1 keeps `mouseMoveEvent` from dividing
    // by zero.
    return centredIn(rect(), QSizeF(std::max(1, width() - dp(THUMB)), dp(TRACK)));
}

void Slider::slideTo(double value)
{
    const double before = _value;
    // Steps count from the minimum, and clamping comes last, so the maximum is reachable off the
    // grid: with 0 to 10 in steps of 4, 10 rounds to 12 and is held at 10.
    setValue(_step > 0 ? _minimum + std::round((value - _minimum) / _step) * _step : value);
    if (const double now = _value; now != before)
        changed(now);
}

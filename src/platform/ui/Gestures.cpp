/*
 * Filters the events of one widget and reports them as signals. A press sets the anchor and starts
 * the hold timer; a move beyond the slop turns the touch into a drag, and the release ends it as a
 * drag, a tap or neither. The flags for dragging, leaving and pinching are reset by the next
 * press. A handler may destroy the widget and this object with it, so code that goes on after a
 * signal asks the lifetime watch first.
 */
#include "platform/ui/Gestures.h"

#include "platform/ui/Theme.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace {

constexpr int SLOP = 10;
constexpr double SCALE_PER_WHEEL_NOTCH = 1.1;
constexpr double WHEEL_NOTCH = 120;

double distance(const QPointF& a, const QPointF& b)
{
    return QLineF(a, b).length();
}

Pointer pointerOf(const QEvent* event)
{
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    return {mouse->position(), mouse->globalPosition(), mouse->modifiers()};
}

bool isLeftButton(const QEvent* event)
{
    return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

} // namespace

// Watches the window's touches without accepting them: Qt turns the first finger into mouse events
// only while no widget accepts the touch.
class Gestures::PinchWatcher : public QObject {
public:
    explicit PinchWatcher(Gestures* gestures) : QObject(gestures), _gestures(gestures)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // The filter sits on the application and sees the events of all objects; only touches
        // delivered to the widget's own window count.
        if ((type == QEvent::TouchBegin || type == QEvent::TouchUpdate ||
             type == QEvent::TouchEnd) &&
            watched == _gestures->_widget->window()->windowHandle())
            follow(static_cast<QTouchEvent*>(event)->points());
        return false;
    }

private:
    void follow(const QList<QEventPoint>& points)
    {
        if (points.size() != 2 || points[0].state() == QEventPoint::Released ||
            points[1].state() == QEventPoint::Released) {
            // A zero spread means that no pinch is under way, so the next event with two fingers
            // down sets a new baseline.
            _spread = 0;
            return;
        }
        const double spread = distance(points[0].position(), points[1].position());
        if (_spread == 0) {
            QWidget* widget = _gestures->_widget;
            if (widget->isAncestorOf(widget->window()->childAt(points[0].position().toPoint())))
                _spread = spread;
        } else if (spread > 0 && spread != _spread) {
            // Keeps release from reporting a tap for the finger that Qt also turns into mouse
            // events.
            _gestures->_pinching = true;
            _gestures->_hold.stop();
            // The exchange returns the spread of the last report: going from 100 to 120 and on to
            // 150 reports 1.2 and then 1.25.
            _gestures->pinched(spread / std::exchange(_spread, spread));
        }
    }

    Gestures* _gestures;
    double _spread = 0;
};

Gestures& Gestures::of(QWidget* widget)
{
    // The class has no Q_OBJECT macro, so the search relies on dynamic_cast.
    for (QObject* child : widget->children()) {
        if (auto* gestures = dynamic_cast<Gestures*>(child))
            return *gestures;
    }
    return *new Gestures(widget);
}

Gestures::Gestures(QWidget* widget) : QObject(widget), _widget(widget)
{
    widget->installEventFilter(this);
}

void Gestures::enablePinch()
{
    // The watcher also serves as the flag that lets the wheel and native zoom gestures through in
    // eventFilter.
    if (!_pinchWatcher)
        _pinchWatcher = new PinchWatcher(this);
}

bool Gestures::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!isLeftButton(event) || !_widget->isEnabled())
            return false;
        // Qt may announce the second press of a double click in both forms.
        if (!_down || event->type() == QEvent::MouseButtonPress)
            press(pointerOf(event));
        break;
    case QEvent::MouseMove:
        if (!_down)
            return false;
        move(pointerOf(event));
        break;
    case QEvent::MouseButtonRelease:
        if (!_down || !isLeftButton(event))
            return false;
        release(pointerOf(event));
        break;
    case QEvent::Wheel:
        if (!_pinchWatcher)
            return false;
        // One notch up gives 1.1, two give 1.21 and one down gives 1 / 1.1, so opposite turns
        // cancel out.
        pinched(std::pow(SCALE_PER_WHEEL_NOTCH,
                         static_cast<QWheelEvent*>(event)->angleDelta().y() / WHEEL_NOTCH));
        break;
    case QEvent::NativeGesture:
        if (const auto* native = static_cast<QNativeGestureEvent*>(event);
            _pinchWatcher && native->gestureType() == Qt::ZoomNativeGesture) {
            pinched(1 + native->value());
            break;
        }
        return false;
    case QEvent::Hide:
        // A hidden widget may not get the release, so the touch is dropped here without a signal,
        // and held cannot fire later.
        _hold.stop();
        _down = false;
        return false;
    default:
        return false;
    }
    event->accept();
    return true;
}

bool Gestures::contains(const Pointer& pointer) const
{
    return QRectF(_widget->rect()).contains(pointer.position);
}

void Gestures::press(const Pointer& pointer)
{
    _down = true;
    _dragging = _outside = _pinching = false;
    _last = pointer;
    _anchor = pointer.screen;
    // Small moves do not stop the timer, so it reports the latest position and not that of the
    // press.
    _hold.start(HOLD_MS, [this] { held(_last); });
    pressed(pointer);
}

void Gestures::move(const Pointer& pointer)
{
    const auto alive = _lifetime.watch();
    _last = pointer;
    // The old flag is asked for only when the pointer is outside. Coming back does not reset it,
    // so the touch ends without a tap.
    if (!contains(pointer) && !std::exchange(_outside, true))
        left(pointer);
    if (alive)
        moved(pointer);
    if (!alive || (!_dragging && distance(pointer.screen, _anchor) <= dp(SLOP)))
        return;
    _dragging = true;
    _hold.stop();
    // The anchor follows each report. With a slop of 10, a press at 100 moved to 115 and then 118
    // reports 15 and 3, as the slop no longer applies once a drag has begun.
    dragged(pointer.screen - std::exchange(_anchor, pointer.screen));
}

void Gestures::release(const Pointer& pointer)
{
    const auto alive = _lifetime.watch();
    _down = false;
    _hold.stop();
    released(pointer);
    if (!alive)
        return;
    if (_dragging) {
        dragEnded();
        return;
    }
    if (_pinching || _outside || !contains(pointer))
        return;

    const bool isSecond = _doubleTapWindow.isRunning() &&
                          distance(pointer.screen, _lastTap) <= dp(Theme::TOUCH_TARGET);
    _lastTap = pointer.screen;
    // Stopping the window makes a third quick tap count as a first one again.
    if (isSecond)
        _doubleTapWindow.stop();
    else
        _doubleTapWindow.start(DOUBLE_TAP_MS, [] {});
    tapped(pointer);
    if (alive && isSecond)
        doubleTapped(pointer);
}

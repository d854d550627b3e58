#include "platform/ui/ScrollDrags.h"

#include "platform/base/Clock.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Theme.h"

#include <QApplication>
#include <QMouseEvent>

namespace {
constexpr int DRAG_THRESHOLD = 10;
constexpr qint64 VELOCITY_WINDOW_MS = 100;

/// The innermost scroller around a widget that passes a test.
template <class Test>
Scroller* scrollerAround(QWidget* widget, Test passes)
{
    for (; widget && !widget->property(ScrollDrags::KEEPS_DRAGS).toBool();
         widget = widget->parentWidget()) {
        auto* scroller = dynamic_cast<Scroller*>(widget);
        if (scroller && scroller->isEnabled() && passes(*scroller))
            return scroller;
    }
    return nullptr;
}
} // namespace

void ScrollDrags::install()
{
    static QPointer<ScrollDrags> instance;
    if (instance)
        return;
    instance = new ScrollDrags;
    instance->setParent(qApp);
    qApp->installEventFilter(instance);
}

bool ScrollDrags::eventFilter(QObject* watched, QEvent* event)
{
    if (_cancelling)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return watched->isWidgetType() &&
               press(static_cast<QWidget*>(watched), static_cast<QMouseEvent&>(*event));
    case QEvent::MouseMove:
        return move(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease:
        return release(watched->isWidgetType(), static_cast<QMouseEvent&>(*event));
    default:
        return false;
    }
}

bool ScrollDrags::press(QWidget* widget, const QMouseEvent& event)
{
    const QPointF point = event.globalPosition();
    const bool isBubbling = _pressed && point == _pressPoint && widget->isAncestorOf(_pressed);
    if (event.button() != Qt::LeftButton || isBubbling)
        return false;
    finish();
    _pressed = widget;
    _pressPoint = point;
    // A touch on gliding content stops it, and must not choose whatever happens to be passing.
    Scroller* gliding = scrollerAround(widget, [](const Scroller& s) { return s.isGliding(); });
    _swallowing = gliding != nullptr;
    if (gliding)
        start(gliding, point);
    return _swallowing;
}

bool ScrollDrags::move(const QMouseEvent& event)
{
    const QPointF point = event.globalPosition();
    if (_pressed) {
        const QPointF offset = point - _pressPoint;
        const double dx = std::abs(offset.x());
        const double dy = std::abs(offset.y());
        if (std::max(dx, dy) < dp(DRAG_THRESHOLD))
            return false;
        Scroller* scroller = scrollerAround(_pressed, [&](const Scroller& s) {
            return s.orientation() == (dx > dy ? Qt::Horizontal : Qt::Vertical) &&
                   s.maximumScrollPosition() > 0;
        });
        if (scroller) {
            cancelPress();
            _swallowing = true;
            start(scroller, _pressPoint);
        }
        _pressed = nullptr;
    }
    if (_dragged) {
        const Sample sample{Clock::elapsed(), coordinate(point)};
        const double distance = _samples.back().position - sample.position;
        _samples.push_back(sample);
        _dragged->dragBy(distance);
    }
    return _swallowing && event.buttons().testFlag(Qt::LeftButton);
}

bool ScrollDrags::release(bool reachedWidget, const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return false;
    _pressed = nullptr;
    finish();
    // The window has to see the release, or it would go on sending moves to the pressed widget.
    return reachedWidget && std::exchange(_swallowing, false);
}

void ScrollDrags::start(Scroller* scroller, QPointF point)
{
    _pressed = nullptr;
    _dragged = scroller;
    _samples = {{Clock::elapsed(), coordinate(point)}};
    scroller->beginDrag();
}

void ScrollDrags::finish()
{
    Scroller* scroller = std::exchange(_dragged, nullptr);
    if (!scroller)
        return;
    const qint64 now = Clock::elapsed();
    while (_samples.size() > 1 && now - _samples.front().time > VELOCITY_WINDOW_MS)
        _samples.pop_front();
    const qint64 duration = now - _samples.front().time;
    const double distance = _samples.front().position - _samples.back().position;
    scroller->endDrag(duration > 0 ? distance / static_cast<double>(duration) : 0);
}

void ScrollDrags::cancelPress()
{
    // Every control understands a release far outside itself as "never mind".
    const QPointF outside(-QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX);
    QMouseEvent release(QEvent::MouseButtonRelease, outside, outside, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    _cancelling = true;
    QCoreApplication::sendEvent(_pressed, &release);
    _cancelling = false;
}

double ScrollDrags::coordinate(QPointF point) const
{
    return _dragged->orientation() == Qt::Vertical ? point.y() : point.x();
}

// Turns the touches and mouse events on a widget into taps, holds, drags and pinches.
#pragma once

#include "platform/base/Signal.h"
#include "platform/base/Timer.h"

#include <QObject>
#include <QPointF>

struct Pointer {
    QPointF position; ///< in the widget
    QPointF screen;
    Qt::KeyboardModifiers modifiers;
};

/// Sees what the widget's children leave alone, and keeps it from the widget's ancestors.
///
///     Gestures::of(tile).tapped.connect(this, [this] { open(); });
class Gestures : public QObject {
public:
    static constexpr int DOUBLE_TAP_MS = 300;
    static constexpr int HOLD_MS = 400;

    /// The widget's one recogniser, which lives as long as the widget.
    static Gestures& of(QWidget* widget);

    /// Lets `pinched` follow two fingers, a touchpad and the mouse wheel.
    void enablePinch();
    bool isDown() const { return _down; }

    // The plain course of a touch. `left` comes once, when it moves out of the widget; it goes on.
    Signal<Pointer> pressed;
    Signal<Pointer> moved;
    Signal<Pointer> left;
    Signal<Pointer> released;

    /// After `released`, for a touch that stayed in place, however long it took.
    Signal<Pointer> tapped;
    /// After the second of two quick taps.
    Signal<Pointer> doubleTapped;
    /// The touch has stayed in place for HOLD_MS.
    Signal<Pointer> held;
    /// With the movement on screen since the last report; the first counts from the press.
    Signal<QPointF> dragged;
    Signal<> dragEnded;
    /// With the change of scale since the last report.
    Signal<double> pinched;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class PinchWatcher;
    explicit Gestures(QWidget* widget);

    void press(const Pointer& pointer);
    void move(const Pointer& pointer);
    void release(const Pointer& pointer);
    bool contains(const Pointer& pointer) const;

    QWidget* _widget;
    QObject* _pinchWatcher = nullptr;
    Pointer _last;
    QPointF _anchor;
    QPointF _lastTap;
    Timer _hold;
    Timer _doubleTapWindow;
    Lifetime _lifetime;
    bool _down = false;
    bool _dragging = false;
    bool _outside = false;
    bool _pinching = false;
};

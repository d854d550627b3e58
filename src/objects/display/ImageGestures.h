#pragma once

#include "platform/base/Timer.h"
#include "platform/base/Word.h"
#include "platform/ui/Events.h"

#include <QPointF>

class ImageDisplay;
struct Pointer;

/// Turns the touches on an image display into window and zoom steps, pans and double taps. A touch
/// takes at most one lock, which decides what the rest of it does.
class ImageGestures {
public:
    static constexpr Word GESTURE_LOCK_ZOOM{"zoom"};
    static constexpr Word GESTURE_LOCK_WL{"wl"};
    static constexpr Word GESTURE_LOCK_HAND{"hand"};
    // Both in screen pixels, at every density.
    static constexpr int WL_ENABLE_THRESHOLD = 30;
    static constexpr int TOOL_STEP = 7;
    static constexpr int HAND_DELAY = 400;
    static constexpr int DC_TIMER_DELAY = 300;

    explicit ImageGestures(ImageDisplay& display);

    bool isPanning() const { return _lock == GESTURE_LOCK_HAND; }

private:
    void press(const Pointer& pointer);
    void move(const Pointer& pointer);
    void stepWindow(const Pointer& pointer);
    void grab();
    void end();
    void pinch(double scale);
    void tap(const Pointer& pointer);

    ImageDisplay& _display;
    bool _taken = false;
    Word _lock;
    /// Where the last step of each axis was made.
    QPointF _start;
    QPointF _last;
    qint64 _lastMoveTime = 0;
    Timer _handTimer;
    Timer _doubleTapWindow;
    Subscriptions _subscriptions;
};

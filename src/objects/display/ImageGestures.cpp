/*
 * Turns touches on the display into window steps, pans, zoom steps and double taps. `_lock` holds
 * what the touch has become: the first long enough move makes it a window drag, while the hand
 * timer makes it a pan if it fires earlier. The choice then lasts until the touch ends. Pans move
 * the display directly, and the rest is reported through bubbling events.
 */
#include "objects/display/ImageGestures.h"

#include "objects/display/ImageDispalyEvent.h"
#include "objects/display/ImageDisplay.h"
#include "platform/base/Clock.h"
#include "platform/device/Platform.h"
#include "platform/ui/Gestures.h"

#include <cmath>

using namespace ImageDispalyEvent;

ImageGestures::ImageGestures(ImageDisplay& display) : _display(display)
{
    Gestures& touches = Gestures::of(&display);
    touches.enablePinch();
    _subscriptions += touches.pressed.connect([this](const Pointer& at) { press(at); });
    _subscriptions += touches.moved.connect([this](const Pointer& at) { move(at); });
    _subscriptions += touches.left.connect([this] { end(); });
    _subscriptions += touches.released.connect([this] { end(); });
    _subscriptions += touches.tapped.connect([this](const Pointer& at) { tap(at); });
    _subscriptions += touches.pinched.connect([this](double scale) { pinch(scale); });
}

void ImageGestures::press(const Pointer& pointer)
{
    _lock = {};
    // Decided once for the whole touch, so one that began on the ruler or the canvas never becomes
    // a gesture halfway.
    _taken = _display.takesGestures();
    if (!_taken)
        return;
    _start = _last = pointer.screen;
    _handTimer.start(HAND_DELAY, [this] { grab(); });
}

void ImageGestures::move(const Pointer& pointer)
{
    if (!_taken)
        return;
    // `_last` follows every move, even before a lock, so a pan starts without a jump from the
    // point of the press.
    const QPointF movement = pointer.screen - std::exchange(_last, pointer.screen);
    const QPointF distance = pointer.screen - _start;
    if (_lock == GESTURE_LOCK_WL) {
        stepWindow(pointer);
    } else if (_lock == GESTURE_LOCK_HAND) {
        _display.setImageCenterPosition(_display.imageCenterPosition() +
                                        _display.transform().toPanDelta(movement));
    } else if (_lock.isEmpty() && (std::abs(distance.x()) > WL_ENABLE_THRESHOLD ||
                                   std::abs(distance.y()) > WL_ENABLE_THRESHOLD)) {
        _lock = GESTURE_LOCK_WL;
        // Steps count from here, so the distance spent on passing the threshold does not change
        // the window.
        _start = pointer.screen;
        _lastMoveTime = Clock::elapsed();
    }
}

void ImageGestures::stepWindow(const Pointer& pointer)
{
    const QPointF distance = pointer.screen - _start;
    const qint64 now = Clock::elapsed();
    const qint64 duration = now - std::exchange(_lastMoveTime, now);
    const auto step = [&](double pixels, const QString& axis) {
        // The sign gives the direction: -12 pixels, 4 ms after the previous move, make a speed of
        // -3. Two moves in the same millisecond give an infinite speed with that sign instead of a
        // division by zero.
        const double speed = duration > 0 ? pixels / double(duration) : pixels * INFINITY;
        bubbleEvent(&_display, pixels > 0 ? NEXT_TOOL_VALUE : PREVIOUS_TOOL_VALUE, speed, axis);
    };

    if (std::abs(distance.x()) > TOOL_STEP) {
        // Each axis starts over on its own, so a slow drift along the other one still adds up to a
        // step.
        _start.setX(pointer.screen.x());
        // Control or Alt turns sideways steps into zoom steps; vertical ones still change the
        // window.
        if (pointer.modifiers.testAnyFlags(Qt::ControlModifier | Qt::AltModifier))
            bubbleEvent(&_display, distance.x() > 0 ? NEXT_ZOOM_VALUE : PREV_ZOOM_VALUE);
        else
            step(distance.x(), "x");
    }
    if (std::abs(distance.y()) > TOOL_STEP) {
        _start.setY(pointer.screen.y());
        step(distance.y(), "y");
    }
}

void ImageGestures::grab()
{
    // The timer keeps running during a window drag, which must not turn into a pan.
    if (!_lock.isEmpty())
        return;
    _lock = GESTURE_LOCK_HAND;
    _display.update();
}

void ImageGestures::end()
{
    _handTimer.stop();
    const Word lock = std::exchange(_lock, {});
    // A touch that leaves the display and is then released gets here twice, but is reported once.
    if (!std::exchange(_taken, false))
        return;
    if (lock == GESTURE_LOCK_HAND) {
        // The lock is already cleared, so this repaint removes the hand.
        _display.update();
        bubbleEvent(&_display, SYNC_IMAGE_POSITION, _display.imageCenterPosition());
    }
    bubbleEvent(&_display, END_OF_SIMPLE_INTERACTION);
}

void ImageGestures::pinch(double scale)
{
    if (_display.restrictedMode())
        return;
    // Only on iOS does a pinch shut out what the first finger would do, and the other way round.
    const bool isExclusive = Platform::os() == Platform::IOS;
    // move() has no case for this lock, so the fingers' movement has no other effect until the
    // touch ends.
    if (isExclusive && _lock.isEmpty())
        _lock = GESTURE_LOCK_ZOOM;
    // Only the direction counts: 1.1 and 3 both give one step in, 0.9 one step out.
    if (_display.takesGestures() && (!isExclusive || _lock == GESTURE_LOCK_ZOOM) && scale != 1)
        bubbleEvent(&_display, scale > 1 ? NEXT_ZOOM_VALUE : PREV_ZOOM_VALUE);
}

void ImageGestures::tap(const Pointer& pointer)
{
    // Taps work with the canvas or the ruler shown too, but not on the empty background.
    if (_display.restrictedMode() || !_display.hasContentAt(pointer.position))
        return;
    if (_doubleTapWindow.isRunning())
        bubbleEvent(&_display, DOUBLE_TAP);
    else
        _doubleTapWindow.start(DC_TIMER_DELAY, [] {});
}

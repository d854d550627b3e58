/*
 * Turns a sideways drag into next and previous events. A press sets the starting point, moves are
 * measured from it, and a step shifts it to the finger. Release dims both arrows.
 */
#include "views/viewer/SlidePanel.h"

#include "platform/ui/Gestures.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Theme.h"

namespace {

constexpr int ARROW_SIZE = 16;
constexpr double RESTING_OPACITY = 0.4;

} // namespace

SlidePanel::SlidePanel(const QString& label)
    : Box(Flow::Row), _leftArrow(new Picture(Icon{"arrow_left", ARROW_SIZE, ARROW_SIZE})),
      _rightArrow(new Picture(Icon{"arrow_right", ARROW_SIZE, ARROW_SIZE}))
{
    add({_leftArrow, grow((new Label(label, Label::Caption, Overflow::Elide))->centred()),
         _rightArrow});
    background(Theme::RAISED, dp(Theme::TOUCH_TARGET) / 2)->padding(dp(Theme::SPACE_XS), 0);
    cell(this).height(dp(Theme::TOUCH_TARGET));
    setObjectName(label);
    setAccessibleName(label);
    // Null matches neither arrow, so both start at the resting opacity.
    emphasise(nullptr);

    Gestures& touches = Gestures::of(this);
    touches.pressed.connect(this, [this](const Pointer& at) { _stepStart = at.screen.x(); });
    touches.moved.connect(this, [this](const Pointer& at) { follow(at.screen.x()); });
    touches.released.connect(this, [this] { emphasise(nullptr); });
}

void SlidePanel::follow(double x)
{
    const double distance = x - _stepStart;
    emphasise(distance > 0 ? _rightArrow : _leftArrow);
    // The distance must exceed STEP: from 100, a move to 110 does nothing, while 111 gives a step
    // and counting goes on from 111. A jump from 100 to 150 is still one step.
    if (std::abs(distance) <= STEP)
        return;
    _stepStart = x;
    dispatchEvent(this, distance > 0 ? SlideEvent::NEXT : SlideEvent::PREVIOUS);
}

void SlidePanel::emphasise(const Picture* arrow)
{
    for (Picture* each : {_leftArrow, _rightArrow})
        each->setColor(Theme::withAlpha(Theme::TEXT, each == arrow ? 1 : RESTING_OPACITY));
}

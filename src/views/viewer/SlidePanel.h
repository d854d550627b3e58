#pragma once

#include "platform/ui/Events.h"
#include "platform/ui/Layout.h"

class Picture;

namespace SlideEvent {
inline constexpr Event<> NEXT{"next"};
inline constexpr Event<> PREVIOUS{"previous"};
} // namespace SlideEvent

/// A strip that turns a sideways drag into steps, at most one for each move. They do not bubble.
class SlidePanel : public Box {
public:
    /// In screen pixels.
    static constexpr int STEP = 10;

    explicit SlidePanel(const QString& label = "Slide to roll images");

private:
    void follow(double x);
    void emphasise(const Picture* arrow);

    Picture* _leftArrow;
    Picture* _rightArrow;
    double _stepStart = 0;
};

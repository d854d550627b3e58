// The lines in which slices of another panel cut the shown image.
#pragma once

#include "objects/display/LightComponent.h"
#include "records/Fwd.h"
#include "services/geom/RLController.h"

#include <QColor>

#include <array>

struct ImageTransform;

/// Draws the first and the last slice dashed, and the middle one solid.
class ReferenceLinesArea : public AdvancedLightComponent {
public:
    // The draw pass has no commit step for these three names. Listing one books a pass and a
    // repaint, and render() reads the slots directly.
    static constexpr Word PROPERTY_FSRL_CHANGED{"propertyFSRLChanged"};
    static constexpr Word PROPERTY_MSRL_CHANGED{"propertyMSRLChanged"};
    static constexpr Word PROPERTY_LSRL_CHANGED{"propertyLSRLChanged"};

    using AdvancedLightComponent::AdvancedLightComponent;
    using Slot = std::optional<RLProjection>;

    const Slot& firstSliceRL() const { return _first; }
    const Slot& middleSliceRL() const { return _middle; }
    const Slot& lastSliceRL() const { return _last; }
    // An equal projection is dropped by setProperty(), so it costs no repaint.
    void setFirstSliceRL(const Slot& to) { setProperty(_first, to, PROPERTY_FSRL_CHANGED); }
    void setMiddleSliceRL(const Slot& to) { setProperty(_middle, to, PROPERTY_MSRL_CHANGED); }
    void setLastSliceRL(const Slot& to) { setProperty(_last, to, PROPERTY_LSRL_CHANGED); }

    // `width` leaves out the shadow. It is used as given here, while drawSolidLine() multiplies it
    // by the theme's scale.
    static void drawDashedLine(QPainter& painter, const QLineF& line, double width = 1,
                               const QColor& color = Qt::white);
    static void drawSolidLine(QPainter& painter, const QLineF& line, double width = 1,
                              const QColor& color = Qt::white);

protected:
    void render(QPainter& painter) const override;

private:
    // Empty if the slot is empty, has no intersection or ends too far out.
    std::optional<QLineF> lineOf(const Slot& slot) const;

    Slot _first;
    Slot _middle;
    Slot _last;
};

/// Keeps an area in step with a slice set and with the image that it lies on.
class ReferenceLines {
public:
    // `slices` must not be null: the constructor already reads all three slices from it.
    ReferenceLines(QWidget* host, RLDataPtr slices);

    const RLDataPtr& slices() const { return _slices; }
    const ReferenceLinesArea& area() const { return _area; }

    // Needed again after a change of image, zoom or flip, but not for a pan or turn alone.
    void show(const ImagePtr& image, const ImageTransform& transform);
    // Uses the pan, rotation and display size of `transform`; zoom and flip remain those of the
    // last show().
    void paint(QPainter& painter, const ImageTransform& transform);

private:
    using Source = const ImagePtr& (RLData::*)() const;
    using Target = void (ReferenceLinesArea::*)(const ReferenceLinesArea::Slot&);
    // `source` is a getter, called anew at each change, so a replaced slice is picked up.
    void follow(RLController& controller, Event<> changed, Source source, Target target);

    RLDataPtr _slices;
    ReferenceLinesArea _area;
    std::array<RLController, 3> _controllers;
    // Declared last and so destroyed first, before the area and controllers that the callbacks
    // use.
    Subscriptions _subscriptions;
};

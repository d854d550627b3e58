/*
 * Derives edge letters from an image's orientation and keeps them in step with the display
 * transform. The controller stores the parsed orientation and the transform, and works the letters
 * out anew on each request. A new orientation text, a replaced transform or a change inside the
 * transform leads to one event, which tells listeners to ask again.
 */
#include "services/geom/IOController.h"

#include "platform/base/Convert.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Markers = PatientPosition::Markers;

// Components no larger than this get no letter: (0.9, -0.4, 0.00005) reads "LA".
constexpr double WEAKEST_DIRECTION = 0.0001;

Markers markersOf(const IOVector& direction)
{
    // NaN has no place in an ordering, so it must not reach the sort.
    if (std::isnan(direction.x) || std::isnan(direction.y) || std::isnan(direction.z))
        return {};
    std::array<std::pair<double, int>, 3> axes{{{direction.x, PatientPosition::L},
                                                {direction.y, PatientPosition::P},
                                                {direction.z, PatientPosition::H}}};
    // The sort is stable, so components of equal size keep the order x, y, z.
    std::ranges::stable_sort(axes, std::greater(), [](auto axis) { return std::abs(axis.first); });
    Markers markers;
    for (const auto& [component, marker] : axes) {
        if (std::abs(component) > WEAKEST_DIRECTION)
            markers.push_back(component < 0 ? -marker : marker);
    }
    return markers;
}

// The flip must come before the turns, because a quarter turn moves the left and right letters to
// the top and bottom.
PatientPosition transformed(PatientPosition position, const IOCTransform& transform)
{
    if (transform.flip().xFlip < 0)
        std::swap(position.left, position.right);
    if (transform.flip().yFlip < 0)
        std::swap(position.top, position.bottom);
    for (int turn = 0; turn < transform.quarterTurns(); ++turn) {
        // One clockwise turn brings the bottom edge to the left and the left edge to the top. The
        // new value is built in full before it replaces the old one.
        position = PatientPosition{.left = position.bottom,
                                   .right = position.top,
                                   .top = position.left,
                                   .bottom = position.right};
    }
    return position;
}

} // namespace

PatientPosition PatientPosition::fromImageOrientation(const ImageOrientation& orientation)
{
    // The row vector points at the right edge and the column vector at the bottom one, so the
    // other two edges take the negated codes.
    const Markers right = markersOf(orientation.xVector);
    const Markers bottom = markersOf(orientation.yVector);
    return {invertPosition(right), right, invertPosition(bottom), bottom};
}

QString PatientPosition::getMarkerString(int marker)
{
    static const QHash<int, QString> letters{{L, "L"}, {R, "R"}, {H, "H"},
                                             {F, "F"}, {A, "A"}, {P, "P"}};
    // An unknown code gives an empty string.
    return letters.value(marker);
}

QString PatientPosition::getPositionString(const Markers& markers)
{
    QString text;
    for (const int marker : markers)
        text += getMarkerString(marker);
    return text;
}

Markers PatientPosition::invertPosition(Markers markers)
{
    std::ranges::transform(markers, markers.begin(), invertMarker);
    return markers;
}

QString PatientPosition::toString() const
{
    return QString("{RIGHT:%1 - BOTTOM:%2 - LEFT:%3 - TOP:%4}")
        .arg(getPositionString(right), getPositionString(bottom), getPositionString(left),
             getPositionString(top));
}

int IOCTransform::quarterTurns() const
{
    // The remainder keeps its sign, so the rounded quotient runs from -4 to 4; adding 4 before the
    // last remainder makes it non-negative. -90 gives 3, and 350 rounds to 4 and gives 0.
    return (int(roundHalfUp(_rotation % 360 / 90.0)) + 4) % 4;
}

void IOController::setImageOrientationString(const QString& text)
{
    if (text == _text)
        return;
    _text = text;
    _orientation = ImageOrientation::fromImageOrientationString(text);
    raise(IOEvent::PATIENT_ORIENTATION_CHANGED);
}

void IOController::setTransform(const std::shared_ptr<IOCTransform>& transform)
{
    if (transform == _transform)
        return;
    // Emptied first, so that the list holds subscriptions to the current transform alone.
    _transformChanges.clear();
    _transform = transform;
    if (transform) {
        for (const auto event :
             {IOEvent::TRANSFORM_ROTATION_CHANGED, IOEvent::TRANSFORM_FLIP_CHANGED})
            _transformChanges += transform->listen(event, [this] { onTransformChanged(); });
    }
    // Also needed when the transform is removed, since the letters then lose its flip and
    // rotation.
    onTransformChanged();
}

std::optional<PatientPosition> IOController::patientPosition() const
{
    if (!_orientation)
        return std::nullopt;
    const auto position = PatientPosition::fromImageOrientation(*_orientation);
    return _transform ? transformed(position, *_transform) : position;
}

void IOController::onTransformChanged() const
{
    // Without an orientation there are no letters that a transform could change.
    if (_orientation)
        raise(IOEvent::PATIENT_ORIENTATION_CHANGED);
}

// Works out the reference line in which one slice cuts another image.
#pragma once

#include "records/display/IOEvent.h"
#include "records/display/RLCImageInfo.h"

#include <QLineF>

#include <optional>

struct RLProjection {
    /// In pixels of the destination image, from its top-left corner. None when the destination's
    /// plane misses the slice.
    std::optional<QLineF> intersection;

    bool operator==(const RLProjection&) const = default;
};

/// Raises IOEvent::REFERENCE_LINES_CHANGED when its projection changes.
class RLController : public IOEventSource {
public:
    /// The slice whose line is drawn.
    void setSourceImageData(const std::optional<RLCImageInfo>& image);
    /// The image that it is drawn on.
    void setDestinationImageData(const std::optional<RLCImageInfo>& image);

    /// None across frames of reference, between near-parallel planes, and without geometry.
    const std::optional<RLProjection>& referenceLines() const { return _projection; }

private:
    void recompute();

    std::optional<RLCImageInfo> _source;
    std::optional<RLCImageInfo> _destination;
    std::optional<RLProjection> _projection;
};

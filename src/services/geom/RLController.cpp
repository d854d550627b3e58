/*
 * Computes the line along which one image's plane cuts another image. Each setter stores its image
 * and recomputes. Both images become slices in patient space, the source's border is intersected
 * with the destination's plane, and the longest line between the crossings found becomes the
 * projection, in destination pixels.
 */
#include "services/geom/RLController.h"

#include "platform/base/Convert.h"
#include "services/geom/Geom.h"

#include <cmath>
#include <vector>

namespace {

// Applies to each component of the difference between the normals. For unit normals tilted about
// one axis, 10° differs by 0.174 and counts as parallel, 11° by 0.191 and does not.
constexpr double PARALLEL_TOLERANCE = 0.18;

std::optional<Slice> sliceOf(const RLCImageInfo& image)
{
    const auto position = IOVector::fromImagePositionString(image.imagePosition);
    const auto orientation = ImageOrientation::fromImageOrientationString(image.imageOrientation);
    if (!position || !orientation)
        return std::nullopt;
    // Follows the member order of `Slice`: `ySpacing` is the distance between rows, `xSpacing` the
    // one between columns.
    return Slice{*position,     orientation->xVector, orientation->yVector, image.rows,
                 image.columns, image.ySpacing,       image.xSpacing};
}

bool areNearlyParallel(const Slice& a, const Slice& b)
{
    const IOVector difference = a.normalVector() - b.normalVector();
    return std::abs(difference.x) < PARALLEL_TOLERANCE &&
           std::abs(difference.y) < PARALLEL_TOLERANCE &&
           std::abs(difference.z) < PARALLEL_TOLERANCE;
}

/// The pixel of the slice on which the point falls, after adding `shift`.
QPointF pixelOf(const IOVector& point, const Slice& slice, double shift = 0)
{
    // The distance along the normal is dropped, so a point off the plane lands at its
    // perpendicular foot.
    const IOVector local = slice.projectPoint(point);
    return {roundHalfUp(local.x / slice.columnSpacing + shift),
            roundHalfUp(local.y / slice.rowSpacing + shift)};
}

bool liesOn(const IOVector& point, const Slice& slice)
{
    // The pixel is already rounded, so a point less than half a pixel outside still counts. The
    // upper limits are inclusive because the far border lies at `columns` and `rows`.
    const QPointF pixel = pixelOf(point, slice);
    return pixel.x() >= 0 && pixel.x() <= slice.columns && pixel.y() >= 0 &&
           pixel.y() <= slice.rows;
}

/// Where the destination's plane crosses the border of the source, in destination pixels.
std::vector<QPointF> crossings(const Slice& source, const Slice& destination)
{
    const IOVector farCorner =
        source.localToGlobal(source.pxlsToMM(QPointF(source.columns, source.rows)));
    // These lines have no ends; `liesOn` below discards crossings beyond the border.
    const LineParametric border[] = {{source.topLeftPoint, source.columnVector},
                                     {source.topLeftPoint, source.rowVector},
                                     {farCorner, source.columnVector},
                                     {farCorner, source.rowVector}};
    const Plane plane{destination.topLeftPoint, destination.normalVector()};

    std::vector<QPointF> points;
    for (const LineParametric& edge : border) {
        const auto crossing = Geom::getIntercept(plane, edge);
        if (!crossing || !liesOn(*crossing, source))
            continue;
        // Half a pixel turns distances from the first pixel's centre into ones from its corner.
        const QPointF pixel = pixelOf(*crossing, destination, 0.5);
        // A spacing of 0 in the destination divides to infinity or NaN, and such a point would
        // spoil the length comparison.
        if (std::isfinite(pixel.x()) && std::isfinite(pixel.y()))
            points.push_back(pixel);
    }
    return points;
}

/// A plane through a corner crosses two edges in one point, so the first two need not be the ends.
std::optional<QLineF> longestLine(const std::vector<QPointF>& points)
{
    std::optional<QLineF> longest;
    for (auto from = points.begin(); from != points.end(); ++from) {
        // Each pair is tried once. Fewer than two points form no pair, so the result stays empty.
        for (auto to = from + 1; to != points.end(); ++to) {
            if (const QLineF line(*from, *to); !longest || line.length() > longest->length())
                longest = line;
        }
    }
    return longest;
}

std::optional<RLProjection> project(const RLCImageInfo& source, const RLCImageInfo& destination)
{
    // Positions are comparable only within one frame of reference.
    if (source.frameOfReferenceUID != destination.frameOfReferenceUID)
        return std::nullopt;
    const auto from = sliceOf(source);
    const auto onto = sliceOf(destination);
    if (!from || !onto || areNearlyParallel(*from, *onto))
        return std::nullopt;
    // The projection exists even when its line is empty: the images can be compared, but fewer
    // than two crossings were found.
    return RLProjection{longestLine(crossings(*from, *onto))};
}

} // namespace

void RLController::setSourceImageData(const std::optional<RLCImageInfo>& image)
{
    _source = image;
    recompute();
}

void RLController::setDestinationImageData(const std::optional<RLCImageInfo>& image)
{
    _destination = image;
    recompute();
}

void RLController::recompute()
{
    // While either image is absent, the projection is emptied, so no line from an earlier pair
    // remains.
    change(_projection, _source && _destination ? project(*_source, *_destination) : std::nullopt,
           IOEvent::REFERENCE_LINES_CHANGED);
}

/*
 * Finds where three slices cut the shown image and paints the cuts. Each controller takes one
 * slice as its source and the shown image as its destination, and passes its result to the
 * matching slot of the area. The slots keep unscaled lines; the zoom and flip are applied only in
 * lineOf(), so line widths do not grow with the zoom. show() sets the image and geometry, and
 * paint() adds the pan and turn.
 */
#include "objects/display/ReferenceLinesArea.h"

#include "objects/display/ImageTransform.h"
#include "platform/ui/Theme.h"
#include "records/display/RLData.h"
#include "records/library/ImageInfo.h"

#include <QPainter>

namespace {

constexpr double DASH = 5;
// Added to the whole width, so half of it shows on each side of the line.
constexpr double SHADOW_EXTRA = 2;
constexpr QColor SHADOW{0, 0, 0, 77};
/// Only absurd geometry puts an end this far out, and dashing the way there would take long.
constexpr double FARTHEST_END = 1e6;

void stroke(QPainter& painter, const QLineF& line, const QColor& color, double width)
{
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
}

} // namespace

void ReferenceLinesArea::drawDashedLine(QPainter& painter, const QLineF& line, double width,
                                        const QColor& color)
{
    // The shadow is solid and goes first, so it also shows through the gaps between the dashes.
    stroke(painter, line, SHADOW, width + SHADOW_EXTRA);
    QPen dashes(color, width, Qt::CustomDashLine, Qt::FlatCap);
    // Qt measures dashes in pen widths, hence the division: at width 2 the pattern is 2.5 widths,
    // which is 5 units again.
    dashes.setDashPattern({DASH / width, DASH / width});
    painter.setPen(dashes);
    painter.drawLine(line);
}

void ReferenceLinesArea::drawSolidLine(QPainter& painter, const QLineF& line, double width,
                                       const QColor& color)
{
    stroke(painter, line, SHADOW, (width + SHADOW_EXTRA) * Theme::scale());
    stroke(painter, line, color, width * Theme::scale());
}

void ReferenceLinesArea::render(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Slot& end : {_first, _last}) {
        if (const auto line = lineOf(end))
            drawDashedLine(painter, *line);
    }
    // Painted last, so the middle slice lies on top where lines cross.
    if (const auto line = lineOf(_middle))
        drawSolidLine(painter, *line);
}

std::optional<QLineF> ReferenceLinesArea::lineOf(const Slot& slot) const
{
    if (!slot || !slot->intersection)
        return std::nullopt;
    const QLineF line = QTransform::fromScale(scaleX(), scaleY()).map(*slot->intersection);
    // Tests the sum over both ends, so 6e5 and 5e5 together are too far. A NaN coordinate fails
    // the comparison as well and drops the line.
    const bool sane = line.p1().manhattanLength() + line.p2().manhattanLength() < FARTHEST_END;
    return sane ? std::optional(line) : std::nullopt;
}

ReferenceLines::ReferenceLines(QWidget* host, RLDataPtr slices)
    : _slices(std::move(slices)), _area(host)
{
    follow(_controllers[0], IOEvent::FIRST_SLICE_CHANGED, &RLData::firstSlice,
           &ReferenceLinesArea::setFirstSliceRL);
    follow(_controllers[1], IOEvent::MIDDLE_SLICE_CHANGED, &RLData::middleSlice,
           &ReferenceLinesArea::setMiddleSliceRL);
    follow(_controllers[2], IOEvent::LAST_SLICE_CHANGED, &RLData::lastSlice,
           &ReferenceLinesArea::setLastSliceRL);
}

void ReferenceLines::follow(RLController& controller, Event<> changed, Source source, Target target)
{
    // The captured references stay valid because the object cannot be copied or moved: its area
    // forbids it.
    const auto takeSlice = [this, &controller, source] {
        controller.setSourceImageData(ImageInfo::toRLCImageInfo((*_slices.*source)()));
    };
    _subscriptions += _slices->listen(changed, takeSlice);
    _subscriptions +=
        controller.listen(IOEvent::REFERENCE_LINES_CHANGED, [this, &controller, target] {
            (_area.*target)(controller.referenceLines());
        });
    // Fetches the current slice without waiting for a change, and only after the listener is in
    // place, so that its result is not missed.
    takeSlice();
}

void ReferenceLines::show(const ImagePtr& image, const ImageTransform& transform)
{
    // Done before the null check, so the controllers also learn that there is no image. The area
    // then keeps its last scale and size.
    for (RLController& controller : _controllers)
        controller.setDestinationImageData(ImageInfo::toRLCImageInfo(image));
    if (!image)
        return;
    // Has to precede setSize(), which reads the new factors. A flip of -1 makes them negative and
    // so mirrors the lines.
    _area.setScale(transform.zoom * transform.flip.xFlip, transform.zoom * transform.flip.yFlip);
    _area.setSize(image->columns * _area.scaleX(), image->rows * _area.scaleY());
    // Puts the picture's centre at the origin, flipped or not: 512 columns at scale -2 give a
    // width of -1024 and an x of 512, so column 0 lands at 512 and column 512 at -512.
    _area.move(-_area.size().width() / 2, -_area.size().height() / 2);
}

void ReferenceLines::paint(QPainter& painter, const ImageTransform& transform)
{
    painter.save();
    painter.setTransform(transform.fromPictureCenter(), true);
    _area.paint(painter);
    painter.restore();
}

/*
 * Builds each mapping afresh from the struct's fields, so a changed zoom, pan or turn takes effect
 * at the next call. fromPictureCenter() holds the turn and pan; fromPicture() and fromOverlay()
 * append their own scale or corner shift to it. Qt applies the last appended step to a point
 * first, so the chains read backwards.
 */
#include "objects/display/ImageTransform.h"

#include "platform/base/Convert.h"
#include "services/geom/IOController.h"

#include <algorithm>
#include <cmath>

QPointF ImageTransform::center() const
{
    // A whole pixel, so that a picture at zoom 1 is not blurred across two.
    return {std::floor(display.width() / 2), std::floor(display.height() / 2)};
}

QTransform ImageTransform::fromPictureCenter() const
{
    return QTransform::fromTranslate(center().x(), center().y())
        .rotate(rotation)
        .translate(pan.x(), pan.y());
}

QTransform ImageTransform::fromPicture() const
{
    return fromPictureCenter()
        .scale(zoom * flip.xFlip, zoom * flip.yFlip)
        .translate(-picture.width() / 2, -picture.height() / 2);
}

QTransform ImageTransform::fromOverlay() const
{
    return fromPictureCenter().translate(-picture.width() * zoom / 2, -picture.height() * zoom / 2);
}

QPointF ImageTransform::toPanDelta(QPointF movement) const
{
    // Undoes the turn, because the pan is applied before it: at rotation 90 a drag of (0, 10)
    // becomes a pan change of (10, 0).
    return QTransform().rotate(-rotation).map(movement);
}

bool ImageTransform::isOnItsSide() const
{
    return IOCTransform(toInt32(rotation)).quarterTurns() % 2 == 1;
}

double ImageTransform::fitZoom(double enlargementLimit) const
{
    const double fit =
        std::min(display.width() / picture.width(), display.height() / picture.height());
    const double longerSide = std::max(picture.width(), picture.height());
    // With a limit of 400, a 100 x 50 picture on a 1000 x 1000 display could fit at 10 but stops
    // at 4. A side of 2000 gives a cap of 1, so only shrinking is left.
    return std::min(fit, std::max(1.0, enlargementLimit / longerSide));
}

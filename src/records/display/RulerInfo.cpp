/*
 * Rescales, prints and compares a measurement whose end points may each be missing.
 */
#include "records/display/RulerInfo.h"

#include "platform/base/Convert.h"

namespace {

using Point = std::optional<QPointF>;

bool isSame(const Point& a, const Point& b)
{
    return a && b ? a->x() == b->x() && a->y() == b->y() : !a && !b;
}

QString textOf(const Point& point)
{
    return point ? QString("(x=%1, y=%2)").arg(numberToText(point->x()), numberToText(point->y()))
                 : QString("null");
}

} // namespace

RulerInfo RulerInfo::atScale(double zoom) const
{
    // Written as a negation so that NaN, too, leaves the line unchanged.
    if (!(zoom > 0))
        return *this;
    // From scale 2 to zoom 3 the points grow by 1.5; at scale 0 they stay put and only take on the
    // zoom.
    const double factor = scale > 0 ? zoom / scale : 1;
    const auto scaled = [&](const Point& point) { return point ? Point(*point * factor) : point; };
    return {scaled(startPoint), scaled(endPoint), zoom};
}

QString RulerInfo::toString() const
{
    return '[' + textOf(startPoint) + " | " + textOf(endPoint) + ']';
}

bool RulerInfo::operator==(const RulerInfo& other) const
{
    return isSame(startPoint, other.startPoint) && isSame(endPoint, other.endPoint) &&
           scale == other.scale;
}

// Planes, lines and image slices in the patient's space, in millimetres.
#pragma once

#include "services/geom/ImageOrientation.h"

#include <QPointF>

/// The points for which a·x + b·y + c·z + d is 0, where (a, b, c) is the normal.
struct Plane {
    IOVector point;
    IOVector normal;

    double d() const { return -normal.dot(point); }
};

/// The points `point` + t·`vector`.
struct LineParametric {
    IOVector point;
    IOVector vector;
};

struct Slice {
    /// The centre of the first pixel.
    IOVector topLeftPoint;
    IOVector rowVector;
    IOVector columnVector;
    int rows = 0;
    int columns = 0;
    /// Between rows.
    double rowSpacing = 0;
    /// Between columns.
    double columnSpacing = 0;

    IOVector normalVector() const { return rowVector.cross(columnVector); }

    QPointF pxlsToMM(QPointF pixels) const
    {
        return {pixels.x() * columnSpacing, pixels.y() * rowSpacing};
    }

    IOVector localToGlobal(QPointF millimetres) const
    {
        return topLeftPoint + rowVector * millimetres.x() + columnVector * millimetres.y();
    }

    /// Millimetres along a row, along a column and along the normal.
    IOVector projectPoint(const IOVector& point) const
    {
        const IOVector offset = point - topLeftPoint;
        return {rowVector.dot(offset), columnVector.dot(offset), normalVector().dot(offset)};
    }
};

namespace Geom {

inline bool isParallel(const Plane& plane, const LineParametric& line)
{
    return plane.normal.dot(line.vector) == 0;
}

inline std::optional<IOVector> getIntercept(const Plane& plane, const LineParametric& line)
{
    if (isParallel(plane, line))
        return std::nullopt;
    const double t = -(plane.normal.dot(line.point) + plane.d()) / plane.normal.dot(line.vector);
    return line.point + line.vector * t;
}

} // namespace Geom

// Points and directions in the patient's space: +x is to the left, +y to the back, +z to the head.
#pragma once

#include <QString>

#include <optional>

struct IOVector {
    double x = 0;
    double y = 0;
    double z = 0;

    /// Three numbers joined by "/"; nothing when there are fewer.
    static std::optional<IOVector> fromImagePositionString(const QString& text);

    double dot(const IOVector& v) const { return x * v.x + y * v.y + z * v.z; }
    IOVector cross(const IOVector& v) const
    {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    IOVector operator+(const IOVector& v) const { return {x + v.x, y + v.y, z + v.z}; }
    IOVector operator-(const IOVector& v) const { return {x - v.x, y - v.y, z - v.z}; }
    IOVector operator*(double k) const { return {x * k, y * k, z * k}; }
    bool operator==(const IOVector&) const = default;
};

struct ImageOrientation {
    /// Along a row, from the image's left edge to its right.
    IOVector xVector;
    /// Along a column, from the top edge to the bottom.
    IOVector yVector;

    /// Six numbers joined by "/"; nothing when there are fewer.
    static std::optional<ImageOrientation> fromImageOrientationString(const QString& text);

    IOVector zVector() const { return xVector.cross(yVector); }
    bool operator==(const ImageOrientation&) const = default;
};

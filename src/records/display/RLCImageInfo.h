// The geometry of one image, as the reference lines need it.
#pragma once

#include <QString>

#include <optional>

struct RLCImageInfo {
    QString id;
    std::optional<QString> frameOfReferenceUID;
    QString sliceThickness;
    QString imageOrientation; ///< Six numbers joined by "/".
    QString imagePosition;    ///< Three numbers joined by "/".
    QString sliceLocation;
    int rows = 0;
    int columns = 0;
    double xSpacing = 0; ///< Millimetres between neighbouring columns.
    double ySpacing = 0; ///< Millimetres between neighbouring rows.

    bool operator==(const RLCImageInfo&) const = default;

    /// True when everything but the id is equal.
    static bool areEqual(RLCImageInfo first, const RLCImageInfo& second)
    {
        first.id = second.id;
        return first == second;
    }
};

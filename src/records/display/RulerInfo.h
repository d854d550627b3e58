#pragma once

#include <QPointF>
#include <QString>

#include <optional>

/// One measurement. Its points are picture pixels times the zoom, from the unflipped picture's
/// top-left corner.
struct RulerInfo {
    std::optional<QPointF> startPoint;
    std::optional<QPointF> endPoint;
    /// The zoom that the points are given at. 0 means that of whoever takes them: peers send none.
    double scale = 0;

    /// The same line at another zoom. A zoom that is not above 0 changes nothing.
    RulerInfo atScale(double zoom) const;
    bool hasLine() const { return startPoint && endPoint; }
    QString toString() const;

    /// Exact, unlike the comparison of QPointF.
    bool operator==(const RulerInfo& other) const;
};

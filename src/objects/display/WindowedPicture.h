#pragma once

#include "records/display/ToolValues.h"

#include <QImage>
#include <QTransform>

#include <vector>

/// A picture that is decoded once and then painted through colour filters at any zoom.
class WindowedPicture {
public:
    /// Bytes that are no picture, or an absurdly large one, leave none.
    void load(const QByteArray& bytes);

    bool isNull() const { return _decoded.isNull(); }
    QSize size() const { return _decoded.size(); }

    /// Applied in order.
    void setFilters(const std::vector<ColorMatrix>& filters);

    void paint(QPainter& painter, const QTransform& fromPicture, double zoom);

private:
    const QImage& reduced(int halvings);

    QImage _decoded;
    std::vector<ColorMatrix> _filters;
    /// The picture halved `_halvings` times, and the same after the filters. Null until needed.
    QImage _reduced;
    QImage _filtered;
    int _halvings = 0;
};

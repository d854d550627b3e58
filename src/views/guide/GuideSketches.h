// The pictures of the guides, and what their numbered marks stand for.
#pragma once

#include "platform/ui/Art.h"

#include <span>

struct GuideMark {
    /// In the sketch's design units.
    QPointF at;
    const char* title;
    const char* text;
};

struct GuideSketch {
    Art picture;
    std::span<const GuideMark> marks;
};

extern const GuideSketch USER_INTERFACE_SKETCH;
extern const GuideSketch VIEWPORT_SKETCH;

/// A mark's number on a disc, as it stands in the picture and in the legend.
void paintMarkNumber(QPainter& painter, const QRectF& box, int number);

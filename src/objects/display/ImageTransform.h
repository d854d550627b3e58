#pragma once

#include "records/display/ToolValues.h"

#include <QSizeF>
#include <QTransform>

/// The one mapping between a picture and its display, which every overlay and gesture uses. The
/// picture is zoomed and flipped about its centre, then panned, then turned about the display's.
struct ImageTransform {
    QSizeF display{0, 0};
    /// In picture pixels.
    QSizeF picture{0, 0};
    double zoom = 1;
    Flip flip;
    /// Display pixels, in the turned frame.
    QPointF pan;
    /// Degrees, clockwise.
    double rotation = 0;

    QPointF center() const;

    /// From picture pixels.
    QTransform fromPicture() const;
    /// From the frame of the ruler and the pen: picture pixels times the zoom, never flipped.
    QTransform fromOverlay() const;
    /// From display pixels around the picture's centre, turned but neither zoomed nor flipped.
    QTransform fromPictureCenter() const;

    /// A movement on the display as a change of the pan.
    QPointF toPanDelta(QPointF movement) const;
    /// Whether the picture's rows run up and down the display.
    bool isOnItsSide() const;

    /// The zoom that fits the picture. A small one grows only until its longer side reaches
    /// `enlargementLimit`, and one that has reached it is never enlarged.
    double fitZoom(double enlargementLimit) const;
};

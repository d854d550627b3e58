// What the image display reports. All of these bubble.
#pragma once

#include "platform/ui/Events.h"

#include <QPointF>

namespace ImageDispalyEvent {
/// The zoom that fits the picture, or -1 once the display has been reset.
inline constexpr Event<double> SYNC_ZOOM_LEVEL{"syncZoomLevel"};
/// The pan offset, at the end of a pan.
inline constexpr Event<QPointF> SYNC_IMAGE_POSITION{"syncImagePosition"};
/// False: the ruler was refused or has been hidden.
inline constexpr Event<bool> SYNC_MEASURE_ENABLED{"syncMeasureEnabled"};
/// False: the canvas was refused.
inline constexpr Event<bool> SYNC_CANVAS_SHOWN{"syncCanvasShown"};
/// A step of a window drag, with its speed in pixels a millisecond. Info: "x" or "y".
inline constexpr Event<double> NEXT_TOOL_VALUE{"nextToolValue"};
inline constexpr Event<double> PREVIOUS_TOOL_VALUE{"prevToolValue"};
inline constexpr Event<> NEXT_ZOOM_VALUE{"nextZoomValue"};
inline constexpr Event<> PREV_ZOOM_VALUE{"prevZoomValue"};
/// No gesture raises these two.
inline constexpr Event<double> CHANGE_ZOOM{"changeZoom"};
inline constexpr Event<double> CHANGE_ROTATION{"changeRotation"};
inline constexpr Event<> DOUBLE_TAP{"doubleTap"};
/// The end of every touch that the display took.
inline constexpr Event<> END_OF_SIMPLE_INTERACTION{"endOfSimpleInteraction"};
} // namespace ImageDispalyEvent

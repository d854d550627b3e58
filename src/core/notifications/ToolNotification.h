// Requests to and news from the viewing tools of a panel.
#pragma once

#include "platform/bus/Notification.h"
#include "records/Fwd.h"

#include <QPointF>

#include <optional>

namespace ToolNotification {
/// Type: a panel key, none for the reference-lines tool.
inline constexpr Notification<CATCData> CHANGE_ACTIVE_TOOL{"changeActiveTool"};

/// Type: a panel key.
inline constexpr Notification<QPointF> SET_XY_SHIFT{"setXYShift"};

inline constexpr Notification<QPointF> SET_DELTA_XY_SHIFT{"setDeltaXYShift"};

/// Type: the sending tool model's name.
inline constexpr Notification<QPointF> XY_SHIFT_UPDATED{"xyShiftUpdated"};

inline constexpr Notification<double> SET_ZOOM_LEVEL{"setZoomLevel"};
inline constexpr Notification<Flip> CHANGE_FLIP{"changeFlip"};
inline constexpr Notification<double> SET_ROTATION_LEVEL{"setRotationLevel"};
inline constexpr Notification<WLVO> SET_WINDOW_LEVEL{"setWindowLevel"};
inline constexpr Notification<std::optional<RulerInfo>> CHANGE_RULER_INFO{"changeRulerInfo"};

/// Type: the sending tool model's name.
inline constexpr Notification<std::optional<RulerInfo>> RULER_INFO_CHANGED{"rulerInfoChanged"};
inline constexpr Notification<QString> ACTIVE_TOOL_CHANGE{"activeToolChange"};

inline constexpr Notification<bool> SET_CURSOR_ENABLED{"setCursorEnabled"};

/// Type: the sending tool model's name.
inline constexpr Notification<bool> CURSOR_ENABLED_CHANGED{"cursorEnabledChanged"};

inline constexpr Notification<bool> SET_CURSOR_ALLOWED{"setCursorAllowed"};

/// Type: the sending tool model's name.
inline constexpr Notification<std::vector<ToolPtr>> ALLOWED_TOOL_LIST_CHANGED{
    "allowedToolListChanged"};

inline constexpr Notification<> UPDATE_ALLOWED_TOOL_LIST{"updateAllowedToolList"};

/// Type: the sending tool model's name.
inline constexpr Notification<QPointF> CURSOR_POSITION_CHANGED{"cursorPositionChanged"};
} // namespace ToolNotification

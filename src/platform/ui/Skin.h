// A skin is a function from a control's state to its look. A skin builds on another by calling it
// and changing what differs. Buttons, toggles, inputs and forms are all dressed this way.
#pragma once

#include "platform/ui/Art.h"

#include <QBrush>
#include <QMargins>

struct ControlState {
    bool down = false;
    bool selected = false;
    bool enabled = true;
    bool focused = false;
    /// The fill colour that the control was given; invalid when it is left to the skin.
    QColor fill = {};

    QColor fillOr(const QColor& fallback) const { return fill.isValid() ? fill : fallback; }
};

/// A glow or a drop shadow; none while `color` is invalid.
struct Halo {
    QColor color = {};
    qreal blur = 0;
    QPointF offset = {};
    qreal strength = 1;
};

/// Sizes are device pixels.
struct Look {
    int gap = 0;    ///< between icon and caption
    int corner = 0; ///< diameter of the circle that rounds the background
    int border = 0; ///< inset of the background
    QMargins padding;
    QSize defaultSize{0, 0};

    QBrush fill;
    QColor outline;
    int outlineWidth = 0;
    Art art; ///< stretched over the whole control, above the fill
    Halo halo;
    qreal opacity = 1;

    Icon icon;       ///< a toggle's box or circle, or the icon of a button that has none of its own
    Art symbol;      ///< drawn over `icon`
    QString caption; ///< for a button that has none of its own
    QColor label;
    QColor labelShadow;
    bool bold = false;
    bool leftAligned = false;

    void setPadding(int all) { padding = {all, all, all, all}; }
    /// Paints halo, fill, outline and art, and leaves the painter at the look's opacity.
    void paintBackground(QPainter& painter, const QRectF& box) const;
};

using Skin = Look (*)(const ControlState&);

/// The toolkit's own skins.
namespace Skins {

/// An outlined button; the default.
Look button(const ControlState& state);
/// The one action that a screen or pop-up leads to, filled with the accent.
Look primary(const ControlState& state);
/// An action that destroys something.
Look danger(const ControlState& state);
/// Nothing but caption and icon until pressed or selected: action bars, tool strips, rows.
Look flat(const ControlState& state);
/// Flat, in the accent colour.
Look link(const ControlState& state);
/// A button that reads like an input: opens a picker and shows its value.
Look field(const ControlState& state);
/// One choice in a row of radio buttons without circles.
Look segment(const ControlState& state);

Look checkBox(const ControlState& state);
Look radioButton(const ControlState& state);
Look toggleSwitch(const ControlState& state);
Look textInput(const ControlState& state);
Look form(const ControlState& state);

} // namespace Skins

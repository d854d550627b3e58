// The strip of viewing tools and its rows.
#pragma once

#include "platform/ui/Events.h"
#include "platform/ui/List.h"
#include "records/Fwd.h"

class Button;
class PresetsCalloutButton;

namespace ToolItemEvent {
/// A plain row was tapped. It bubbles.
inline constexpr Event<ToolPtr> CLICK{"toolItemClick"};
} // namespace ToolItemEvent

/// An icon that is highlighted while its tool is on, or the button of a tool's presets.
class ToolRow : public ItemRenderer<ToolPtr> {
public:
    void showItem() override;

protected:
    /// `side` is for 160 dpi.
    explicit ToolRow(int side);
    void itemAssigned() override;

    PresetsCalloutButton* _presets;

private:
    Button* _plain;
    Subscription _toolChanged;
};

class ToolsListRenderer2 : public ToolRow {
public:
    static constexpr int SIDE = 60;
    ToolsListRenderer2();
};

class ToolListRendererMini2 : public ToolRow {
public:
    static constexpr int SIDE = 45;
    ToolListRendererMini2();
};

/// The rows on their backing, which is as long as they are. It scrolls when room is short.
class ToolStrip : public List<ToolPtr> {
public:
    explicit ToolStrip(bool mini);

    void setTools(const std::vector<ToolPtr>& tools);
    void setVertical(bool vertical);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int _side;
};

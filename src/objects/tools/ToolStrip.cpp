/*
 * Lists tools in a strip, upright or lying. Each row holds a plain button and a presets button and
 * shows the one that suits its tool's type, redrawing whenever the tool signals a change. A plain
 * tap bubbles ToolItemEvent::CLICK with the tool, while presets report through their own event.
 * The strip's size follows from the number of tools and the direction.
 */
#include "objects/tools/ToolStrip.h"

#include "objects/tools/PresetsCalloutButton.h"
#include "platform/ui/Theme.h"
#include "records/display/Tool.h"

namespace {

constexpr int GAP = 2;
constexpr int END_MARGIN = 10;
constexpr int SIDE_MARGIN = 3;

/// Two tools have names that only the code should read.
QString captionOf(const QString& tool)
{
    return tool == Tool::REF_LINES ? "Reference lines" : tool == Tool::SHARE ? "Share" : tool;
}

void paintBacking(QPainter& painter, const QRect& area)
{
    paintPanel(painter, area, dp(Theme::RADIUS), Theme::SURFACE);
}

} // namespace

ToolRow::ToolRow(int side) : _presets(new PresetsCalloutButton), _plain(new Button({}, Skins::flat))
{
    setAutoDrawBackground(false);
    _plain->onClick([this] {
        // Where this tool is shown as a plain button, a tap on it is not reported.
        if (item()->name != Tool::WINDOW_PRESETS)
            bubbleEvent(this, ToolItemEvent::CLICK, item());
    });
    fill(this,
         stack({cell(_plain).size(dp(side), dp(side)), cell(_presets).size(dp(side), dp(side))})
             ->centered());
}

void ToolRow::itemAssigned()
{
    // A row can be given another tool, and a callout left open would still belong to the one
    // before.
    _presets->closeDropDown();
    _toolChanged = item()->changed.connect([this] { showItem(); });
}

void ToolRow::showItem()
{
    const ToolPtr& tool = item();
    const bool hasPresets = tool->type == ToolsListElementType::CALLOUT_BUTTON;
    _presets->setVisible(hasPresets);
    _plain->setVisible(!hasPresets);
    if (hasPresets) {
        // The presets button takes its name and skin from the tool itself, so the plain button's
        // settings below are skipped.
        _presets->showTool(tool);
        return;
    }
    _plain->setIcon(tool->icon)->setSelected(tool->isSelected);
    _plain->setObjectName(tool->name);
    _plain->setAccessibleName(captionOf(tool->name));
}

ToolsListRenderer2::ToolsListRenderer2() : ToolRow(SIDE)
{
    _presets->callout()->setSide(Callout::Left);
}

ToolListRendererMini2::ToolListRendererMini2() : ToolRow(SIDE)
{
    _presets->callout()->setSide(Callout::Right);
}

ToolStrip::ToolStrip(bool mini)
    : _side(mini ? ToolListRendererMini2::SIDE : ToolsListRenderer2::SIDE)
{
    setObjectName("toolStrip");
    if (mini)
        setItemRenderer<ToolListRendererMini2>();
    else
        setItemRenderer<ToolsListRenderer2>();
    // The mark on a row comes from the tool's `isSelected`, not from a selection of the list.
    setSelectable(false);
    setUseVirtualLayout(false);
    setSkin({.drawBackground = paintBacking, .overshootEnabled = false});
    setVertical(true);
}

void ToolStrip::setTools(const std::vector<ToolPtr>& tools)
{
    setItems(tools);
    // sizeHint() depends on the number of rows, so the surrounding layout has to ask again.
    updateGeometry();
}

void ToolStrip::setVertical(bool vertical)
{
    setListLayout({.kind = vertical ? ListLayout::Vertical : ListLayout::Horizontal,
                   .gap = dp(GAP),
                   .rowSize = dp(_side)});
    // The larger margin lies at the two ends of the strip, so the margins swap axes with the
    // direction.
    const int x = dp(vertical ? SIDE_MARGIN : END_MARGIN);
    const int y = dp(vertical ? END_MARGIN : SIDE_MARGIN);
    setContentsMargins(x, y, x, y);
    updateGeometry();
}

QSize ToolStrip::sizeHint() const
{
    // Three tools need both end margins, three sides and two gaps. The max keeps an empty strip
    // from subtracting a gap. dp() is applied to each part before multiplying, matching the gap
    // and row size given to the layout.
    const int length =
        2 * dp(END_MARGIN) + count() * dp(_side) + std::max(count() - 1, 0) * dp(GAP);
    return oriented(0, length, 0, across(minimumSizeHint())).size();
}

QSize ToolStrip::minimumSizeHint() const
{
    // The breadth is used both ways, so it holds for either direction: one tool and its side
    // margins.
    const int breadth = dp(_side) + 2 * dp(SIDE_MARGIN);
    return {breadth, breadth};
}

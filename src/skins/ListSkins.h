// The dress of grids, lists, scrollers and the sort button.
#pragma once

#include "platform/ui/DataGrid.h"
#include "platform/ui/Skin.h"

/// A bar that stays hidden whatever its scroller asks of it. Bars take no room in any case.
template <Qt::Orientation orientation>
class AlwaysInvisibleScrollBar : public ScrollBar {
public:
    AlwaysInvisibleScrollBar() : ScrollBar(orientation) { ScrollBar::setVisible(false); }

    void setOpacity(double) override { ScrollBar::setOpacity(0); }
    void setVisible(bool) override { ScrollBar::setVisible(false); }
};

using AlwaysInvisibleVScrollBar = AlwaysInvisibleScrollBar<Qt::Vertical>;
using AlwaysInvisibleHScrollBar = AlwaysInvisibleScrollBar<Qt::Horizontal>;

/// A grid's header cell, which lights up under the pointer and darkens when pressed.
class DataGridHeaderMoonriftRenderer : public GridHeaderRenderer {
public:
    DataGridHeaderMoonriftRenderer();

protected:
    void drawBackground(QPainter& painter) override;
    QColor captionColor() const override;

private:
    bool isLit() const;
};

namespace Skins {

ScrollerSkin AlwaysInvisibleScrollerSkin();
/// Stops at the ends of the rows, and asks for room for five.
ListSkin NonBouncingListSkin();
/// A dark gradient behind the rows, in a gradient frame.
ListSkin GradientListSkin();
/// A framed grid of soft bands, without lines and without a mark on the selected row. The border
/// is drawn when a colour is given for it.
DataGridSkin DataGridMoonriftSkin(std::optional<QColor> borderColor = std::nullopt);
Look SortCalloutSkin(const ControlState& state);

} // namespace Skins

// The arithmetic behind `Box` and `Cell`. Screens use those; see Layout.h.
#pragma once

#include "platform/ui/Layout.h"

#include <QHash>
#include <QLayout>

#include <optional>

// A negative number means that the rule is not set. `percent` goes before `length`, and `maximum`
// limits both.
struct AxisRules {
    int length = -1;
    double percent = -1;
    int maximum = -1;
    std::optional<Align> align;
};

struct CellRules {
    AxisRules x;
    AxisRules y;
    // The weight in sharing spare room; at zero the widget asks for its wanted size.
    double grow = 0;
    // Lets the widget go below its own minimum size, down to nothing.
    bool shrink = false;
    // Leaves the gap of a widget that was hidden on purpose.
    bool keepRoom = false;

    static const CellRules& of(const QWidget* widget);
};

class BoxLayout : public QLayout {
public:
    struct Style {
        Flow flow = Flow::Column;
        int columns = 1;
        int gap = 0;
        // `align` places widgets across the flow, `justify` along it.
        Align align = Align::Fill;
        Align justify = Align::Start;
    };

    BoxLayout(QWidget* host, Flow flow);
    ~BoxLayout() override;

    // Clears the cached sizes before the edit, so write to the result at once: a measurement in
    // between would cache the old style.
    Style& editStyle();
    void insert(int index, QWidget* widget);
    Widgets widgets() const;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    int minimumHeightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    void invalidate() override;

private:
    // What the box needs along one axis: at the least, and to be comfortable.
    struct Need {
        int least = 0;
        int wanted = 0;
    };

    Widgets placedWidgets() const;
    Need widthNeed() const;
    Need heightNeed(int width) const;

    QList<QLayoutItem*> _items;
    Style _style;
    // Both caches include the margins.
    mutable std::optional<Need> _widthNeed;
    mutable QHash<int, Need> _heightNeeds;
};

// The rows of lists and the cells of grids. A list makes rows only for the items in sight, and
// gives them other items as it scrolls.
#pragma once

#include "platform/base/Observable.h"

#include <QColor>
#include <QWidget>

#include <optional>

class Label;
class ListBase;

/// The colours that a list gives its rows. The defaults are the theme's.
struct RowStyle {
    RowStyle();

    QColor selectionColor;
    QColor rollOverColor;
    std::optional<QColor> downColor;
    std::vector<QColor> alternatingItemColors;

    std::optional<QColor> alternatingColor(int index) const;
};

/// What a row is apart from its item: its states, its background and its taps.
class ItemRendererBase : public QWidget {
public:
    ItemRendererBase();

    int itemIndex() const { return _itemIndex; }
    void setItemIndex(int index);
    bool isSelected() const { return _selected; }
    void setSelected(bool selected) { setState(_selected, selected); }
    bool isHovered() const { return _hovered; }
    bool isDown() const { return _down; }
    /// The keyboard is on this row.
    bool showsCaret() const { return _showsCaret; }
    void setShowsCaret(bool shows) { setState(_showsCaret, shows); }

    bool autoDrawBackground() const { return _autoDrawBackground; }
    void setAutoDrawBackground(bool draws) { setState(_autoDrawBackground, draws); }
    const RowStyle& rowStyle() const;

    /// Shows the item's values. It runs for each new item and whenever an observable item changes.
    virtual void showItem() {}

protected:
    /// The row has been given an item, which `showItem` is about to show.
    virtual void itemAssigned() {}
    /// Selected, hovered, down or the caret has changed.
    virtual void stateChanged() {}
    /// A tap outside the row's own controls. Unless overridden, it has the list select the row.
    virtual void tapped();
    virtual void drawBackground(QPainter& painter);

    /// The theme's row background: a fill, a mark when selected and a line below.
    void drawThemedBackground(QPainter& painter, std::optional<QColor> fill) const;
    void setState(bool& state, bool value);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class ListBase;

    ListBase* _list = nullptr;
    int _itemIndex = 0;
    bool _selected = false;
    bool _hovered = false;
    bool _down = false;
    bool _showsCaret = false;
    bool _autoDrawBackground = true;
};

template <class T, class Base = ItemRendererBase>
class ItemRenderer : public Base {
public:
    const T& item() const { return _item; }

    void setItem(T item)
    {
        _item = std::move(item);
        if constexpr (ObservablePointer<T>)
            _following = _item ? _item->onChange([this] { this->showItem(); }) : Subscription();
        this->itemAssigned();
        this->showItem();
    }

private:
    T _item{};
    Subscription _following;
};

/// Makes rows and gives them items. The rows may be of a type that the items only convert to.
template <class T>
struct RowFactory {
    std::function<ItemRendererBase*()> create;
    std::function<void(ItemRendererBase&, const T&)> assign;

    /// `arguments` go to every row's constructor.
    template <class Row, class... Arguments>
    static RowFactory of(Arguments... arguments)
    {
        return {[=] { return new Row(arguments...); },
                [](ItemRendererBase& row, const T& item) { static_cast<Row&>(row).setItem(item); }};
    }
};

/// What a plain row shows.
struct RowText {
    QString label;
    QString message = {};   ///< A second, muted line.
    QString decorator = {}; ///< The name of a glyph at the row's end, such as "chevron_right".
};

/// The plain row, which a list uses unless it is given another.
class LabelItemRenderer : public ItemRendererBase {
public:
    LabelItemRenderer();

    void setText(const RowText& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Label* _label;
    Label* _message;
    QString _decorator;
};

/// A plain row whose text is a function of its item.
template <class T>
class TextItemRenderer : public ItemRenderer<T, LabelItemRenderer> {
public:
    explicit TextItemRenderer(std::function<RowText(const T&)> textOf) : _textOf(std::move(textOf))
    {
    }

    void showItem() override { this->setText(_textOf(this->item())); }

private:
    std::function<RowText(const T&)> _textOf;
};

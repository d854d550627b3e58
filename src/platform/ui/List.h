// A scrolling list, strip or tile grid over a Collection, with rows only for the items in sight.
#pragma once

#include "platform/base/Collection.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/Scroller.h"

#include <map>

/// How a list arranges its rows. Sizes are in device pixels.
struct ListLayout {
    enum Kind { Vertical, Horizontal, Tiled };

    Kind kind = Vertical;
    int gap = 0;
    /// A row's height, or its width in a horizontal list. 0 lets each row take what it needs.
    int rowSize = 0;
    /// Tiles: a fixed number of columns, or else as many as fit at `tileWidth`.
    int columns = 0;
    int tileWidth = 0;
    /// The list asks for room for its rows, but for no fewer and no more than these.
    int requestedMinRowCount = 0;
    int requestedMaxRowCount = 8;

    bool operator==(const ListLayout&) const = default;
};

struct ListSkin {
    std::function<void(QPainter&, const QRect&)> drawBackground = {};
    int inset = 0; ///< Keeps the rows off the skin's frame.
    bool overshootEnabled = true;
    int requestedMinRowCount = 0;
};

/// What a list does without knowing the type of its items.
class ListBase : public Scroller {
public:
    int count() const { return static_cast<int>(_sizes.size()); }
    int selectedIndex() const { return _selectedIndex; }
    /// An index that no item has selects none.
    void setSelectedIndex(int index);
    /// When false, a tap still reports `itemTapped` but selects nothing.
    void setSelectable(bool selectable) { _selectable = selectable; }
    void ensureIndexIsVisible(int index);

    const ListLayout& listLayout() const { return _layout; }
    void setListLayout(const ListLayout& layout);
    const RowStyle& rowStyle() const { return _rowStyle; }
    void setRowStyle(const RowStyle& style);
    void setSkin(const ListSkin& skin);
    /// Shown in the middle while there are no items.
    void setEmptyText(const QString& text);
    /// When false, every item has a row, in sight or not.
    void setUseVirtualLayout(bool isVirtual);

    /// The row of an item, or null while it is out of sight.
    ItemRendererBase* rowAt(int index) const;
    std::vector<ItemRendererBase*> rows() const;
    /// Has every row show its item again, after a change that the items do not announce.
    void refreshRows();

    QSize sizeHint() const override;

protected:
    ListBase();

    virtual ItemRendererBase* createRow() = 0;
    virtual void assignItem(ItemRendererBase& row, int index) = 0;
    virtual void reportChoice(int index, bool selectionChanged) = 0;

    /// `newIndexOf` tells where the item of a former index now is, or gives -1.
    void itemsChanged(int newCount, const std::function<int(int)>& newIndexOf);
    void rebuildRows();

    int contentLength() const override;
    void placeContent() override;
    void showEvent(QShowEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    friend class ItemRendererBase;

    void choose(int index);
    void setCaretIndex(int index);
    int columnCount() const;
    int lineCount() const;
    int lineSize(int line) const;
    int lineStart(int line) const;
    int placeLine(int line, int start);
    ItemRendererBase* obtainRow(int index);
    void releaseRowsOutside(int first, int end);
    static void retire(ItemRendererBase* row);
    void dropSpareRows();

    ListLayout _layout;
    RowStyle _rowStyle;
    ListSkin _skin;
    Label* _emptyLabel = nullptr;
    std::map<int, ItemRendererBase*> _rows;
    std::vector<ItemRendererBase*> _spareRows;
    std::vector<int> _sizes; ///< By line, along the axis; 0 until the line has been in sight.
    int _typicalSize = 0;    ///< Stands in for the sizes that are not known yet.
    int _selectedIndex = -1;
    int _caretIndex = -1;
    int _indexToShow = -1; ///< Asked for before the list had its size.
    bool _selectable = true;
    bool _virtual = true;
    bool _placing = false;
};

/// The selection and the rows stay with their items when the collection changes.
template <class T>
class List : public ListBase {
public:
    /// Texts show as they are; other items need a label function or a row class.
    List()
    {
        setRowText([]([[maybe_unused]] const T& item) {
            if constexpr (std::is_convertible_v<T, QString>)
                return RowText{item};
            else
                return RowText{};
        });
    }

    const CollectionPtr<T>& dataProvider() const { return _data; }

    /// Another collection, or none, clears the selection.
    void setDataProvider(CollectionPtr<T> collection)
    {
        if (collection == _data)
            return;
        setSelectedIndex(-1);
        _data = std::move(collection);
        _following = _data ? _data->changed.connect([this] { takeItems(); }) : Subscription();
        const bool keepsPlace = std::ranges::any_of(rows(), [this](const ItemRendererBase* row) {
            return _data && _data->indexWhere([&](const T& item) {
                return isSame(item, itemAt(row->itemIndex()));
            }) >= 0;
        });
        if (!keepsPlace)
            setScrollPosition(0);
        takeItems();
    }

    void setItems(std::vector<T> items) { setDataProvider(makeCollection(std::move(items))); }
    const T& itemAt(int index) const { return _items.at(static_cast<std::size_t>(index)); }

    std::optional<T> selectedItem() const
    {
        return selectedIndex() < 0 ? std::nullopt : std::optional<T>(itemAt(selectedIndex()));
    }

    void setSelectedItem(const T& item) { setSelectedIndex(indexOf(item)); }

    template <class Row, class... Arguments>
    void setItemRenderer(Arguments... arguments)
    {
        setItemRenderer(RowFactory<T>::template of<Row>(arguments...));
    }

    void setItemRenderer(RowFactory<T> factory)
    {
        _factory = std::move(factory);
        rebuildRows();
    }

    /// Plain rows of one line.
    void setLabelFunction(std::function<QString(const T&)> labelOf)
    {
        setRowText([labelOf](const T& item) { return RowText{labelOf(item)}; });
    }

    /// Plain rows with a second line or a decorator.
    void setRowText(std::function<RowText(const T&)> textOf)
    {
        setItemRenderer<TextItemRenderer<T>>(std::move(textOf));
    }

    /// The user selected another item.
    Signal<T> change;
    /// The user tapped an item, selected already or not. It follows `change`.
    Signal<T> itemTapped;

private:
    static bool isSame([[maybe_unused]] const T& a, [[maybe_unused]] const T& b)
    {
        if constexpr (std::equality_comparable<T>)
            return a == b;
        else
            return false;
    }

    int indexOf(const T& item) const
    {
        const auto found =
            std::ranges::find_if(_items, [&](const T& i) { return isSame(i, item); });
        return found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
    }

    void takeItems()
    {
        const auto former = std::exchange(_items, _data ? _data->items() : std::vector<T>());
        itemsChanged(static_cast<int>(_items.size()), [&](int index) {
            const auto at = static_cast<std::size_t>(index);
            return at < _items.size() && isSame(_items[at], former[at]) ? index
                                                                        : indexOf(former[at]);
        });
    }

    ItemRendererBase* createRow() override { return _factory.create(); }
    void assignItem(ItemRendererBase& row, int index) override
    {
        _factory.assign(row, itemAt(index));
    }

    void reportChoice(int index, bool selectionChanged) override
    {
        const T item = itemAt(index);
        const auto alive = _lifetime.watch();
        if (selectionChanged)
            change(item);
        if (alive)
            itemTapped(item);
    }

    CollectionPtr<T> _data;
    std::vector<T> _items; ///< What the rows show, which is what a tap has to report.
    RowFactory<T> _factory;
    Subscription _following;
    Lifetime _lifetime;
};

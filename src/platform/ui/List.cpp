/*
 * Keeps rows for the lines in sight and lends them to other items as the list scrolls.
 * `placeContent` turns the scroll position into a first line, releases the rows outside the view
 * and places lines until the viewport is full; `obtainRow` reuses a spare row before it makes a
 * new one. Lines are measured only when they are placed, so positions and the content length rest
 * partly on estimates until then. Selection and caret live in the list as item indexes and are
 * copied into the rows, which may come and go.
 */
#include "platform/ui/List.h"

#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"

#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QScopedValueRollback>

namespace {
constexpr int PREFERRED_BREADTH = 240;
} // namespace

ListBase::ListBase()
{
    setFocusPolicy(Qt::TabFocus);
}

void ListBase::setSelectedIndex(int index)
{
    // An index outside the items becomes -1. Rows that are out of sight now get their state in
    // `obtainRow`.
    _selectedIndex = index >= 0 && index < count() ? index : -1;
    for (const auto& [rowIndex, row] : _rows)
        row->setSelected(rowIndex == _selectedIndex);
}

void ListBase::choose(int index)
{
    // The selection is set before the report, so listeners already find the new one. Tapping the
    // selected item again is reported with `changes` false.
    const bool changes = _selectable && index != _selectedIndex;
    if (changes)
        setSelectedIndex(index);
    reportChoice(index, changes);
}

void ListBase::ensureIndexIsVisible(int index)
{
    if (index < 0 || index >= count())
        return;
    if (!isVisible()) {
        _indexToShow = index;
        return;
    }
    // Scrolling measures the rows on the way, which can move the target.
    const int line = index / columnCount();
    for (int attempt = 0; attempt < 3; ++attempt)
        ensureRangeVisible(lineStart(line), lineStart(line) + lineSize(line));
}

void ListBase::setListLayout(const ListLayout& layout)
{
    _layout = layout;
    setOrientation(layout.kind == ListLayout::Horizontal ? Qt::Horizontal : Qt::Vertical);
    rebuildRows();
}

void ListBase::setRowStyle(const RowStyle& style)
{
    _rowStyle = style;
    update();
}

void ListBase::setSkin(const ListSkin& skin)
{
    _skin = skin;
    setOvershootEnabled(skin.overshootEnabled);
    setContentsMargins(skin.inset, skin.inset, skin.inset, skin.inset);
    updateGeometry();
    update();
}

void ListBase::setEmptyText(const QString& text)
{
    if (!_emptyLabel) {
        _emptyLabel = (new Label({}, Label::Muted, Overflow::Wrap))->centred();
        _emptyLabel->setParent(viewport());
        _emptyLabel->setObjectName("emptyLabel");
    }
    _emptyLabel->setText(text);
    contentChanged();
}

void ListBase::setUseVirtualLayout(bool isVirtual)
{
    _virtual = isVirtual;
    contentChanged();
}

ItemRendererBase* ListBase::rowAt(int index) const
{
    const auto found = _rows.find(index);
    return found == _rows.end() ? nullptr : found->second;
}

std::vector<ItemRendererBase*> ListBase::rows() const
{
    std::vector<ItemRendererBase*> inSight;
    inSight.reserve(_rows.size());
    for (const auto& [index, row] : _rows)
        inSight.push_back(row);
    return inSight;
}

void ListBase::refreshRows()
{
    // `rows` gives a copy, so the loop holds even if a row's `showItem` leads to rows being
    // obtained or released.
    for (ItemRendererBase* row : rows())
        row->showItem();
}

void ListBase::itemsChanged(int newCount, const std::function<int(int)>& newIndexOf)
{
    // A row never passes to another item here: a press or a timer of its own may be under way.
    dropSpareRows();
    // `_rows` is emptied first, so a row's new index cannot clash with a former one still waiting
    // its turn. If item 0 goes, its row is retired and row 1 becomes row 0. When two rows map to
    // one index, the second is retired.
    for (const auto& [formerIndex, row] : std::exchange(_rows, {})) {
        const int index = newIndexOf(formerIndex);
        if (index >= 0 && _rows.emplace(index, row).second)
            row->setItemIndex(index);
        else
            retire(row);
    }
    const int selected = _selectedIndex < 0 ? -1 : newIndexOf(_selectedIndex);
    // This also sets `count()`, against which `setSelectedIndex` checks the index, so it has to
    // come first. There is one entry per item, which is enough for any number of columns.
    _sizes.resize(static_cast<std::size_t>(newCount));
    setSelectedIndex(selected);
    setCaretIndex(-1);
    refreshRows();
    contentChanged();
    updateGeometry();
}

void ListBase::rebuildRows()
{
    _typicalSize = 0;
    std::ranges::fill(_sizes, 0);
    // An empty range releases every row, and the spares are then dropped, because the next rows
    // may have to be of another type.
    releaseRowsOutside(0, 0);
    dropSpareRows();
    contentChanged();
    updateGeometry();
}

int ListBase::columnCount() const
{
    if (_layout.kind != ListLayout::Tiled)
        return 1;
    if (_layout.columns > 0)
        return _layout.columns;
    const int step = std::max(_layout.tileWidth, dp(Theme::TOUCH_TARGET)) + _layout.gap;
    // The last column has no gap after it, hence the added gap: with tiles of 100, a gap of 10 and
    // a width of 330, 340 / 110 gives 3 columns, which take 320.
    return std::max(1, (viewport()->width() + _layout.gap) / step);
}

int ListBase::lineCount() const
{
    // Rounds up: 7 items in 3 columns make 9 / 3 = 3 lines, and no items make none.
    return (count() + columnCount() - 1) / columnCount();
}

int ListBase::lineSize(int line) const
{
    if (_layout.rowSize > 0)
        return _layout.rowSize;
    // `sizeHint` may ask about lines beyond the last item, which have no entry.
    const int measured = line < count() ? _sizes[static_cast<std::size_t>(line)] : 0;
    return measured > 0 ? measured : _typicalSize > 0 ? _typicalSize : dp(Theme::TOUCH_TARGET);
}

int ListBase::lineStart(int line) const
{
    int start = 0;
    for (int before = 0; before < line; ++before)
        start += lineSize(before) + _layout.gap;
    return start;
}

int ListBase::contentLength() const
{
    return std::max(0, lineStart(lineCount()) - _layout.gap);
}

void ListBase::placeContent()
{
    // Placing rows can set off another call, which would change `_rows` while it is in use here.
    if (_placing)
        return;
    const QScopedValueRollback guard(_placing, true);
    if (_emptyLabel) {
        const int margin = dp(Theme::SPACE_M);
        _emptyLabel->setGeometry(viewport()->rect().adjusted(margin, 0, -margin, 0));
        _emptyLabel->setVisible(count() == 0);
    }

    const int lines = lineCount();
    const int columns = columnCount();
    int line = 0;
    int start = -qRound(scrollPosition());
    const auto lineAfter = [&](int from, int& position, int limit) {
        for (; from < lines && position + lineSize(from) <= limit; ++from)
            position += lineSize(from) + _layout.gap;
        return from;
    };
    if (_virtual) {
        line = lineAfter(0, start, 0);
        int end = start;
        // Releasing before placing lets the lines that come into sight reuse these rows. The line
        // returned here crosses the lower edge and is still in sight, hence the + 1.
        releaseRowsOutside(line * columns, (lineAfter(line, end, viewportLength()) + 1) * columns);
    }
    const int first = line;
    // The first line is placed even in a viewport of no length, so that there is a measured size
    // to estimate from.
    for (; line < lines && (!_virtual || line == first || start < viewportLength()); ++line)
        start += placeLine(line, start) + _layout.gap;
    // Lines can turn out longer than estimated, so some rows kept above may now lie outside.
    releaseRowsOutside(first * columns, line * columns);
}

int ListBase::placeLine(int line, int start)
{
    const int columns = columnCount();
    const int first = line * columns;
    const int end = std::min(first + columns, count());
    const int breadth = (across(viewport()->size()) - (columns - 1) * _layout.gap) / columns;

    // At least 1, because 0 stands for a line that has not been measured.
    int needed = 1;
    for (int index = first; index < end; ++index)
        needed = std::max(needed, lengthWanted(*obtainRow(index), breadth));
    // Only the first `requestedMaxRowCount` lines can count towards the size hint, so changes
    // further down do not trouble the parent's layout.
    if (std::exchange(_sizes[static_cast<std::size_t>(line)], needed) != needed &&
        line < _layout.requestedMaxRowCount) {
        updateGeometry();
    }
    if (line == 0 || _typicalSize == 0)
        _typicalSize = needed;

    for (int index = first; index < end; ++index) {
        const int crossStart = (index - first) * (breadth + _layout.gap);
        _rows[index]->setGeometry(oriented(start, lineSize(line), crossStart, breadth));
    }
    return lineSize(line);
}

ItemRendererBase* ListBase::obtainRow(int index)
{
    if (ItemRendererBase* row = rowAt(index))
        return row;
    ItemRendererBase* row = nullptr;
    if (_spareRows.empty()) {
        row = createRow();
        row->setParent(viewport());
    } else {
        row = _spareRows.back();
        _spareRows.pop_back();
    }
    // The row is registered and has its list and index before the item arrives, because assigning
    // runs the row's own `showItem`, which may ask for them.
    _rows[index] = row;
    row->_list = this;
    // A reused row must not bring along the press or hover of its former item.
    row->_down = row->_hovered = false;
    row->setItemIndex(index);
    assignItem(*row, index);
    row->setSelected(index == _selectedIndex);
    row->setShowsCaret(index == _caretIndex);
    row->show();
    return row;
}

void ListBase::releaseRowsOutside(int first, int end)
{
    std::erase_if(_rows, [&](const auto& entry) {
        const auto [index, row] = entry;
        if (index >= first && index < end)
            return false;
        row->_list = nullptr;
        row->hide();
        _spareRows.push_back(row);
        return true;
    });
}

void ListBase::retire(ItemRendererBase* row)
{
    row->_list = nullptr;
    row->_down = false;
    row->hide();
    row->deleteLater(); // It may be the one whose tap is being handled.
}

void ListBase::dropSpareRows()
{
    for (ItemRendererBase* row : std::exchange(_spareRows, {}))
        retire(row);
}

QSize ListBase::sizeHint() const
{
    const int fewest = std::max({_layout.requestedMinRowCount, _skin.requestedMinRowCount, 1});
    // With a minimum of 1 and a maximum of 8, 20 lines ask for room for 8, 3 lines for 3, and an
    // empty list for 1. The minimum wins if the two conflict.
    const int lines = std::max(fewest, std::min(lineCount(), _layout.requestedMaxRowCount));
    int breadth = orientation() == Qt::Vertical ? dp(PREFERRED_BREADTH) : 0;
    for (const auto& [index, row] : _rows)
        breadth = std::max(breadth, across(row->sizeHint().expandedTo(row->minimumSize())));
    return oriented(0, lineStart(lines) - _layout.gap, 0, breadth)
        .size()
        .grownBy(contentsMargins());
}

void ListBase::showEvent(QShowEvent*)
{
    contentChanged();
    ensureIndexIsVisible(std::exchange(_indexToShow, -1));
}

void ListBase::paintEvent(QPaintEvent*)
{
    if (!_skin.drawBackground)
        return;
    QPainter painter(this);
    _skin.drawBackground(painter, rect());
}

void ListBase::setCaretIndex(int index)
{
    _caretIndex = index;
    // Rows that scrolling brings in take the caret from `_caretIndex`, so it is set first. An
    // index of -1 scrolls nowhere and clears the mark.
    ensureIndexIsVisible(index);
    for (const auto& [rowIndex, row] : _rows)
        row->setShowsCaret(rowIndex == index);
}

void ListBase::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Without a caret the keys start from the selection. With neither, `from` is -1 and both
    // directions lead to item 0, or to -1 in an empty list.
    const int from = _caretIndex >= 0 ? _caretIndex : _selectedIndex;
    if (key == Qt::Key_Down || key == Qt::Key_Right)
        setCaretIndex(std::min(from + 1, count() - 1));
    else if (key == Qt::Key_Up || key == Qt::Key_Left)
        setCaretIndex(std::min(std::max(from - 1, 0), count() - 1));
    else if ((key == Qt::Key_Return || key == Qt::Key_Space) && rowAt(_caretIndex))
        rowAt(_caretIndex)->tapped();
    else
        event->ignore();
}

void ListBase::focusOutEvent(QFocusEvent*)
{
    setCaretIndex(-1);
}

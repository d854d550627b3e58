/*
 * Builds a table's header and the cells of its rows, and keeps track of the sorting. Header and
 * rows lay out their cells through the same addCell, which is what lines the columns up. A tap on
 * a header cell goes to sortByColumn, which moves the arrow and calls applySort, where the typed
 * grid sorts its view. Headers must be set before rows are built, because each row makes one cell
 * for each header.
 */
#include "platform/ui/DataGrid.h"

#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>

namespace {
constexpr int SORT_ARROW = 14;

QBoxLayout* lineOf(QWidget* owner)
{
    auto* line = new QHBoxLayout(owner);
    // Margins or spacing in only one of header and row would shift their columns against each
    // other.
    line->setContentsMargins({});
    line->setSpacing(0);
    return line;
}

Label* newCellLabel()
{
    auto* label = new Label({}, Label::Small, Overflow::Wrap);
    label->setContentsMargins(dp(Theme::SPACE_S), dp(Theme::SPACE_XS), dp(Theme::SPACE_XS),
                              dp(Theme::SPACE_XS));
    return label;
}
} // namespace

GridHeaderRenderer::GridHeaderRenderer() : _caption(newCellLabel())
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    _caption->setTextStyle(Label::Caption)->setBold(true);
    // The label covers the button, so it has to let presses through to it.
    _caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    lineOf(this)->addWidget(_caption);
}

void GridHeaderRenderer::setSortOrder(std::optional<Qt::SortOrder> order)
{
    _order = order;
    update();
}

QColor GridHeaderRenderer::captionColor() const
{
    return _order ? Theme::accent() : Theme::MUTED;
}

QSize GridHeaderRenderer::sizeHint() const
{
    return layout()->sizeHint();
}

void GridHeaderRenderer::drawBackground(QPainter& painter)
{
    painter.fillRect(rect(), isDown() ? Theme::RAISED : Theme::SURFACE);
}

void GridHeaderRenderer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawBackground(painter);
    // The colour is compared first because setting it during a painting could schedule another
    // one, without end.
    if (_caption->color() != captionColor())
        _caption->setColor(captionColor());
    if (!_order)
        return;
    // Under the caption, where it takes no room from a narrow column.
    const QRectF box(dp(Theme::SPACE_XS), height() - dp(SORT_ARROW), dp(SORT_ARROW),
                     dp(SORT_ARROW));
    Theme::drawGlyph(painter, box, _order == Qt::AscendingOrder ? "expand_less" : "expand_more",
                     captionColor());
}

void GridRowBase::build(const DataGridBase* grid,
                        const std::function<ItemRendererBase*(int)>& createCell)
{
    _grid = grid;
    setMinimumHeight(dp(Theme::TOUCH_TARGET));
    QBoxLayout* line = lineOf(this);
    for (int column = 0; column < int(grid->_headers.size()); ++column) {
        ItemRendererBase* renderer = createCell(column);
        // The row paints one background behind all its cells, so a renderer must not cover it with
        // its own.
        if (renderer)
            renderer->setAutoDrawBackground(false);
        _cells.push_back(renderer ? static_cast<QWidget*>(renderer) : newCellLabel());
        grid->addCell(line, _cells.back(), column);
    }
}

ItemRendererBase& GridRowBase::rendererAt(int column) const
{
    // The cast is unchecked: call this only for a column whose createCell gave a renderer, and
    // setCellText only for the others.
    return static_cast<ItemRendererBase&>(*_cells.at(std::size_t(column)));
}

void GridRowBase::setCellText(int column, const QString& text)
{
    static_cast<Label*>(_cells.at(std::size_t(column)))->setText(text);
}

void GridRowBase::drawBackground(QPainter& painter)
{
    if (_grid->skin().drawRow)
        _grid->skin().drawRow(painter, *this);
    else
        ItemRendererBase::drawBackground(painter);
}

DataGridBase::DataGridBase(ListBase* list) : _list(list)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(dp(1));
    column->addWidget(list);
    list->setObjectName("grid");
}

void DataGridBase::setSkin(const DataGridSkin& skin)
{
    _skin = skin;
    setMinimumSize(skin.minimumSize);
    layout()->setContentsMargins(skin.inset, skin.inset, skin.inset, skin.inset);
    _list->setOvershootEnabled(skin.overshootEnabled);
    // The skin may bring another header renderer, so the cells are made anew. Rows read the skin
    // when they paint and need only the update.
    buildHeader();
    update();
}

void DataGridBase::setHeaders(std::vector<Header> headers)
{
    _headers = std::move(headers);
    // The old index could mean a different column among the new headers, so the order falls back
    // to the collection's own.
    _sortColumn = -1;
    buildHeader();
}

void DataGridBase::buildHeader()
{
    // Deleting the group also deletes its cells and takes it out of the layout. The pointers in
    // _headerCells are stale from here until they are cleared.
    delete _headerGroup;
    _headerGroup = new QWidget;
    _headerGroup->setObjectName("columnHeaderGroup");
    _headerGroup->setMinimumHeight(dp(Theme::TOUCH_TARGET));
    _headerCells.clear();
    QBoxLayout* line = lineOf(_headerGroup);
    for (const Header& header : _headers) {
        const int column = int(_headerCells.size());
        auto* cell = _skin.headerRenderer ? _skin.headerRenderer() : new GridHeaderRenderer;
        cell->_caption->setText(header.text);
        cell->setAccessibleName(header.text);
        cell->setObjectName(QString("columnHeader%1").arg(column));
        cell->setEnabled(header.sortable);
        connect(cell, &QAbstractButton::clicked, this, [this, column] {
            // The first tap on a column sorts ascending, the second descending, the third
            // ascending again. Tapping another column starts with ascending.
            const bool reverses = _sortColumn == column && _sortOrder == Qt::AscendingOrder;
            sortByColumn(column, reverses ? Qt::DescendingOrder : Qt::AscendingOrder);
        });
        addCell(line, cell, column);
        _headerCells.push_back(cell);
    }
    static_cast<QBoxLayout*>(layout())->insertWidget(0, _headerGroup);
    // Gives the new cells their arrow, so a change of skin keeps the current sorting.
    sortByColumn(_sortColumn, _sortOrder);
}

void DataGridBase::addCell(QBoxLayout* line, QWidget* cell, int column) const
{
    // Contents must not sway a cell's width, or the rows would not line up under the header.
    const Header& header = _headers.at(std::size_t(column));
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The new policy replaces the cell's own, so the flag is carried over; without it wrapped text
    // could not make the row taller.
    policy.setHeightForWidth(cell->sizePolicy().hasHeightForWidth());
    if (header.width > 0) {
        cell->setFixedWidth(header.width);
        policy.setHorizontalPolicy(QSizePolicy::Fixed);
    }
    cell->setSizePolicy(policy);
    // In a row 400 wide with one fixed column of 100, weights of 1 and 2 share the other 300 as
    // 100 and 200.
    line->addWidget(cell, header.width > 0 ? 0 : header.weight);
}

void DataGridBase::sortByColumn(int column, Qt::SortOrder order)
{
    _sortColumn = column;
    _sortOrder = order;
    // At most one cell gets an order. A column of -1 matches none and clears every arrow.
    for (int index = 0; GridHeaderRenderer * cell : _headerCells)
        cell->setSortOrder(index++ == column ? std::optional(order) : std::nullopt);
    applySort();
}

void DataGridBase::paintEvent(QPaintEvent*)
{
    if (!_skin.drawFrame)
        return;
    QPainter painter(this);
    _skin.drawFrame(painter, rect(), _headerGroup->geometry());
}

void DataGridBase::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::EnabledChange)
        return;
    QGraphicsOpacityEffect* dimming = nullptr;
    if (!isEnabled() && _skin.disabledOpacity < 1) {
        dimming = new QGraphicsOpacityEffect;
        dimming->setOpacity(_skin.disabledOpacity);
    }
    // The widget owns its effect: setting another deletes the previous one, and null restores
    // plain painting.
    setGraphicsEffect(dimming);
}

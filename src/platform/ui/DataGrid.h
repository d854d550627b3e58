// A table over a Collection: a list whose rows have one cell for each column, under a header that
// sorts when tapped.
#pragma once

#include "platform/ui/List.h"

#include <QAbstractButton>

class QBoxLayout;

/// The caption of a column, with an arrow while the grid is sorted by it.
class GridHeaderRenderer : public QAbstractButton {
public:
    GridHeaderRenderer();

    void setSortOrder(std::optional<Qt::SortOrder> order);
    QSize sizeHint() const override;

protected:
    virtual void drawBackground(QPainter& painter);
    virtual QColor captionColor() const;
    void paintEvent(QPaintEvent*) override;

private:
    Label* _caption;
    std::optional<Qt::SortOrder> _order;

    friend class DataGridBase;
};

/// A part that is left empty is drawn in the theme's way.
struct DataGridSkin {
    QSize minimumSize = {0, 0};
    int inset = 0; ///< Keeps the header and the rows off the frame.
    bool overshootEnabled = true;
    double disabledOpacity = 1;
    std::function<void(QPainter&, const QRect& grid, const QRect& header)> drawFrame = {};
    std::function<void(QPainter&, const ItemRendererBase& row)> drawRow = {};
    std::function<GridHeaderRenderer*()> headerRenderer = {};
};

template <class T>
struct GridColumn {
    QString headerText;
    /// The cell's text. The column sorts by it unless it has a `sortCompareFunction`.
    std::function<QString(const T&)> labelFunction = {};
    /// Its share of the room that the fixed columns leave.
    int weight = 1;
    /// A fixed width in device pixels, in place of a share.
    int width = 0;
    /// Cells with controls, in place of a text.
    RowFactory<T> itemRenderer = {};
    Comparison<T> sortCompareFunction = {};
};

class DataGridBase;

class GridRowBase : public ItemRendererBase {
protected:
    /// Makes a cell for each column: a `Label`, unless `createCell` gives a renderer.
    void build(const DataGridBase* grid, const std::function<ItemRendererBase*(int)>& createCell);
    ItemRendererBase& rendererAt(int column) const;
    void setCellText(int column, const QString& text);
    void drawBackground(QPainter& painter) override;

private:
    const DataGridBase* _grid = nullptr;
    std::vector<QWidget*> _cells;
};

/// What a grid does without knowing the type of its items.
class DataGridBase : public QWidget {
public:
    const DataGridSkin& skin() const { return _skin; }
    void setSkin(const DataGridSkin& skin);
    /// A column of -1 gives the collection's own order.
    void sortByColumn(int column, Qt::SortOrder order = Qt::AscendingOrder);

protected:
    struct Header {
        QString text;
        int weight;
        int width;
        bool sortable;
    };

    explicit DataGridBase(ListBase* list);

    ListBase* listBase() const { return _list; }
    void setHeaders(std::vector<Header> headers);
    virtual void applySort() = 0;
    int sortColumn() const { return _sortColumn; }
    Qt::SortOrder sortOrder() const { return _sortOrder; }

    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* event) override;

private:
    friend class GridRowBase;

    void buildHeader();
    void addCell(QBoxLayout* line, QWidget* cell, int column) const;

    ListBase* _list;
    QWidget* _headerGroup = nullptr;
    std::vector<Header> _headers;
    std::vector<GridHeaderRenderer*> _headerCells;
    DataGridSkin _skin;
    int _sortColumn = -1;
    Qt::SortOrder _sortOrder = Qt::AscendingOrder;
};

template <class T>
class DataGrid : public DataGridBase {
public:
    explicit DataGrid(std::vector<GridColumn<T>> columns = {}) : DataGridBase(new List<T>)
    {
        setColumns(std::move(columns));
    }

    /// The rows: their selection, signals, style and empty text, and `refreshRows`.
    List<T>* list() const { return static_cast<List<T>*>(listBase()); }

    void setColumns(std::vector<GridColumn<T>> columns)
    {
        _columns = std::make_shared<Columns>(std::move(columns));
        std::vector<Header> headers;
        for (const GridColumn<T>& column : *_columns) {
            headers.push_back({column.headerText, column.weight, column.width,
                               column.labelFunction || column.sortCompareFunction});
        }
        setHeaders(std::move(headers));
        list()->template setItemRenderer<Row>(this, _columns);
    }

    const CollectionPtr<T>& dataProvider() const { return _data; }

    /// The grid sorts a view of its own, so the collection keeps its order.
    void setDataProvider(CollectionPtr<T> collection)
    {
        _data = std::move(collection);
        list()->setDataProvider(_data ? Collection<T>::viewOf(_data) : nullptr);
        applySort();
    }

    void setItems(std::vector<T> items) { setDataProvider(makeCollection(std::move(items))); }

private:
    using Columns = std::vector<GridColumn<T>>;

    class Row : public ItemRenderer<T, GridRowBase> {
    public:
        Row(const DataGridBase* grid, std::shared_ptr<const Columns> columns)
            : _columns(std::move(columns))
        {
            this->build(grid, [this](int index) {
                const auto& create = _columns->at(std::size_t(index)).itemRenderer.create;
                return create ? create() : nullptr;
            });
        }

        void showItem() override
        {
            int index = 0;
            for (const GridColumn<T>& column : *_columns) {
                if (column.itemRenderer.create)
                    column.itemRenderer.assign(this->rendererAt(index), this->item());
                else if (column.labelFunction)
                    this->setCellText(index, column.labelFunction(this->item()));
                ++index;
            }
        }

    private:
        std::shared_ptr<const Columns> _columns;
    };

    void applySort() override
    {
        const CollectionPtr<T>& view = list()->dataProvider();
        if (!view)
            return;
        if (sortColumn() < 0)
            return view->setSort({});
        const GridColumn<T>& column = _columns->at(std::size_t(sortColumn()));
        const Comparison<T> compare = column.sortCompareFunction ? column.sortCompareFunction
                                                                 : SortKey<T>{column.labelFunction};
        const int sign = sortOrder() == Qt::AscendingOrder ? 1 : -1;
        view->setSort([=](const T& a, const T& b) { return sign * compare(a, b); });
    }

    std::shared_ptr<const Columns> _columns;
    CollectionPtr<T> _data;
};

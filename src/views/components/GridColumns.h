// Short ways to describe the text columns of a grid.
#pragma once

#include "platform/ui/DataGrid.h"

template <class T>
struct TextColumn {
    using Text = std::function<QString(const T&)>;

    /// Takes its share of the room that the fixed columns leave.
    static GridColumn<T> shared(const QString& header, Text text, int weight)
    {
        GridColumn<T> column;
        column.headerText = header;
        column.labelFunction = std::move(text);
        column.weight = weight;
        return column;
    }

    static GridColumn<T> fixed(const QString& header, Text text, int width,
                               Comparison<T> compare = {})
    {
        GridColumn<T> column = shared(header, std::move(text), 1);
        column.width = width;
        column.sortCompareFunction = std::move(compare);
        return column;
    }
};

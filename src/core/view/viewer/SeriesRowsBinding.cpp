/*
 * Turns the series of a study into list rows and marks the one that the active panel shows. The
 * list is given the row collection once, in the constructor; later changes go through that
 * collection.
 */
#include "core/view/viewer/SeriesRowsBinding.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/viewer/ViewProxy.h"
#include "records/viewer/ListItemSerieData.h"

SeriesRowsBinding::SeriesRowsBinding(List<ListItemSeriePtr>& list) : _list(list)
{
    list.setDataProvider(_rows);
}

void SeriesRowsBinding::show(const StudyPtr& study)
{
    std::vector<ListItemSeriePtr> rows;
    if (study)
        std::ranges::transform(study->seriesLibrary, std::back_inserter(rows),
                               ListItemSerieData::of);
    // The highlight comes after the new rows, since an index into the old ones says nothing about
    // them.
    _rows->setSource(rows);
    highlight();
}

void SeriesRowsBinding::append(const SeriesPtr& series)
{
    _rows->append(ListItemSerieData::of(series));
}

// Rows are matched by the series object itself, not by an id.
void SeriesRowsBinding::highlight()
{
    const SeriesPtr series =
        app().dicomLibrary()->getSelectedSeries(app().getViewProxy()->activeKey());
    _list.setSelectedIndex(
        _rows->indexWhere([&](const ListItemSeriePtr& row) { return row->seriesInfo == series; }));
}

void SeriesRowsBinding::update(const SeriesPtr& series,
                               const std::function<void(ListItemSerieData&)>& change)
{
    // rows() is a copy of the collection but holds the same row objects, so a change reaches the
    // rows in the list.
    for (const ListItemSeriePtr& row : rows()) {
        if (row->seriesInfo == series)
            change(*row);
    }
}

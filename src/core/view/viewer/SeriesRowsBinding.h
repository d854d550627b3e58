#pragma once

#include "platform/ui/List.h"
#include "records/Fwd.h"

/// Fills a list with the series of one study, and keeps the rows in step with them.
class SeriesRowsBinding {
public:
    explicit SeriesRowsBinding(List<ListItemSeriePtr>& list);

    std::vector<ListItemSeriePtr> rows() const { return _rows->items(); }
    /// Without a study there are no rows.
    void show(const StudyPtr& study);
    void append(const SeriesPtr& series);
    /// Selects the row of the series that the active panel shows.
    void highlight();
    void update(const SeriesPtr& series, const std::function<void(ListItemSerieData&)>& change);

private:
    List<ListItemSeriePtr>& _list;
    const CollectionPtr<ListItemSeriePtr> _rows = makeCollection<ListItemSeriePtr>();
};

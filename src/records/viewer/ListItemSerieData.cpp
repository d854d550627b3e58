/*
 * Fills a list row with a series' values as they stand at the call. The row also keeps the series,
 * from which readCounts can later refresh the two counts.
 */
#include "records/viewer/ListItemSerieData.h"

#include "records/library/SeriesInfo.h"

ListItemSeriePtr ListItemSerieData::of(const SeriesPtr& series)
{
    auto row = std::make_shared<ListItemSerieData>();
    // Has to be set before readCounts, which reads through it unchecked; the series must not be
    // null.
    row->seriesInfo = series;
    row->seriesName = series->name;
    row->image = series->miniature;
    row->id = series->id;
    row->isLoadedOnServer = series->isLoadedOnServer;
    row->parentNodeID = series->parentStudyNodeID;
    row->loadingStatus = series->status;
    row->loadingInfo = series->loadingInfo;
    row->description = series->description;
    row->thumbOrigWW = series->thumbOrigWW;
    row->thumbOrigWC = series->thumbOrigWC;
    row->thumbDefWW = series->thumbDefWW;
    row->thumbDefWC = series->thumbDefWC;
    row->readCounts();
    return row;
}

void ListItemSerieData::readCounts()
{
    loadedImages = seriesInfo->loadedImagesInfoList->size();
    totalImages = seriesInfo->imagesNum;
}

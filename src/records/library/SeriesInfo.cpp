/*
 * Passes each change of the loaded-image list on as a change of the series itself, and lays out
 * the empty slots of the image library.
 */
#include "records/library/SeriesInfo.h"

#include "records/library/ImageInfo.h"

SeriesInfo::SeriesInfo() : loadedImagesInfoList(makeCollection<ImagePtr>())
{
    _loadedImagesChanged =
        loadedImagesInfoList->changed.connect([this] { fieldChanged(&loadedImagesInfoList); });
}

SeriesInfo::~SeriesInfo() = default;

void SeriesInfo::makeEmptySlots(const QString& imageType)
{
    imageLibrary.clear();
    // Reads imagesNum as it stands, so it has to be set beforehand; at zero the library is left
    // empty.
    for (int index = 0; index < imagesNum; ++index) {
        const auto slot = std::make_shared<ImageInfo>();
        slot->parentStudyNodeID = parentStudyNodeID;
        slot->parentSerieID = id;
        slot->type = imageType;
        imageLibrary.push_back(slot);
    }
}

QString SeriesInfo::printSeries(const SeriesPtr& series)
{
    return series ? "[Series id=" + series->id + "]" : QString("[Series NULL]");
}

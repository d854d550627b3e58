/*
 * Searches lists of studies, series and images by one field, mostly by handing a member pointer to
 * `findBy` or to `Search`. `ImageIndexFinder` alone keeps state between calls, so that repeated
 * searches of a growing list need not start over.
 */
#include "services/help/DLService.h"

#include "records/library/ImageInfo.h"
#include "services/help/Search.h"

namespace DLService {

StudyPtr findStudyInVectorByID(const StudyList& studies, const QString& nodeID)
{
    return findBy(studies, &StudyInfo::nodeID, nodeID);
}

StudyPtr findStudyIndexInVectorByAccNum(const StudyList& studies, const QString& accessionNumber)
{
    return findStudyIndexInArrayByAccNum(studies, accessionNumber);
}

CollectionPtr<SeriesPtr> createSeriesListFromSource(const SeriesList& series)
{
    return makeCollection(series);
}

int findSeriesIndexInListById(const CollectionPtr<SeriesPtr>& series, const QString& id)
{
    return Search::findItemIndexInIListByProperty(series, &SeriesInfo::id, id);
}

int findImageIndexInListById(const CollectionPtr<ImagePtr>& images, const QString& id)
{
    return Search::findItemIndexInIListByProperty(images, &ImageInfo::id, id);
}

// Resumes where the last call stopped: after 40 images without a match, a list grown to 60 is read
// from index 40. A null list gives -1 and leaves the remembered state as it was.
int ImageIndexFinder::find(const CollectionPtr<ImagePtr>& images, const QString& id)
{
    if (!images)
        return -1;
    // Items that were read stay where they were while the list only grows.
    if (_images.lock() != images || id != _id || !images->onlyAppendedSince(_revision)) {
        // Another list, another id or a change other than appending makes the remembered positions
        // worthless. The list is held weakly, so the finder does not keep it alive.
        _images = images;
        _id = id;
        _read = 0;
        _found = -1;
    }
    for (const int count = images->size(); _found < 0 && _read < count; ++_read) {
        if (images->at(_read)->id == id)
            _found = _read;
    }
    // Taken on every search, so the next check covers only changes made since this one.
    _revision = images->revision();
    return _found;
}

// An empty list has none.
bool hasUnloadedContent(const StudyList& studies)
{
    return findBy(studies, &StudyInfo::isLoadedOnServer, false) != nullptr;
}

QStringList getSeriesIDList(const SeriesList& series)
{
    QStringList ids;
    for (const SeriesPtr& one : series)
        ids << one->id;
    return ids;
}

SeriesPtr findKeyImageSeries(const SeriesList& series)
{
    return findBy(series, &SeriesInfo::keyImages, true);
}

} // namespace DLService

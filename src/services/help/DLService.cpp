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

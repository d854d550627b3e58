// Lookups in lists of studies, series and images. Each gives the first exact match, and an empty
// text matches like any other.
#pragma once

#include "records/library/SeriesInfo.h"
#include "records/library/StudyInfo.h"

namespace DLService {

/// The first record whose field has the value, or null.
template <class Pointer, class Field, class Value>
Pointer findBy(const std::vector<Pointer>& list, Field field, const Value& value)
{
    for (const Pointer& item : list) {
        if (std::invoke(field, item) == value)
            return item;
    }
    return nullptr;
}

StudyPtr findStudyInVectorByID(const StudyList& studies, const QString& nodeID);
/// Gives the study, not its position.
StudyPtr findStudyIndexInVectorByAccNum(const StudyList& studies, const QString& accessionNumber);

/// The same for a list of records that derive from `StudyInfo`.
template <class Pointer>
Pointer findStudyIndexInArrayByAccNum(const std::vector<Pointer>& studies,
                                      const QString& accessionNumber)
{
    return findBy(studies, &StudyInfo::accessionNumber, accessionNumber);
}

CollectionPtr<SeriesPtr> createSeriesListFromSource(const SeriesList& series);
/// -1 when there is none.
int findSeriesIndexInListById(const CollectionPtr<SeriesPtr>& series, const QString& id);
int findImageIndexInListById(const CollectionPtr<ImagePtr>& images, const QString& id);
/// Whether the server is still importing one of the studies.
bool hasUnloadedContent(const StudyList& studies);
QStringList getSeriesIDList(const SeriesList& series);
SeriesPtr findKeyImageSeries(const SeriesList& series);

/// Finds an image by id in a list that grows at its end, such as a series' loaded images, and
/// remembers what it has read: asked again for the same id, it reads only what has come since.
class ImageIndexFinder {
public:
    /// As `findImageIndexInListById`.
    int find(const CollectionPtr<ImagePtr>& images, const QString& id);

private:
    std::weak_ptr<Collection<ImagePtr>> _images;
    std::uint64_t _revision = 0;
    QString _id;
    int _read = 0;
    int _found = -1;
};

} // namespace DLService

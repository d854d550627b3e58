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

} // namespace DLService

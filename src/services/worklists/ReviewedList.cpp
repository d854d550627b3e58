/*
 * Pairs exams with library studies by accession number, then appends the library studies not yet
 * listed.
 */
#include "services/worklists/ReviewedList.h"

#include "records/library/StudyInfo.h"

#include <unordered_set>

StudyList mergeReviewedList(const StudyList& exams, const StudyList& library,
                            const StudyList& shown)
{
    QHash<QString, QList<StudyPtr>> unmerged;
    for (const StudyPtr& study : library) {
        // Studies without an accession number stay out of the lookup, or unrelated exams without
        // one would be paired with them.
        if (!study->accessionNumber.isEmpty())
            unmerged[study->accessionNumber] << study;
    }

    StudyList merged;
    std::unordered_set<StudyPtr> unlisted(shown.begin(), shown.end());
    const auto list = [&](const StudyPtr& study) {
        // Erasing succeeds once per shown study, so none is listed twice.
        if (unlisted.erase(study))
            merged.push_back(study);
    };
    for (const StudyPtr& exam : exams) {
        if (QList<StudyPtr>& twins = unmerged[exam->accessionNumber]; twins.isEmpty())
            merged.push_back(exam);
        else
            list(twins.takeFirst());
    }
    std::ranges::for_each(library, list);
    return merged;
}

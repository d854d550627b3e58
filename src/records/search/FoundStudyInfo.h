// A study that a search found or a patient list names, which the user can tick for a move.
#pragma once

#include "records/Fwd.h"
#include "records/library/StudyInfo.h"

class FoundStudyInfo : public StudyInfo {
public:
    Observed<bool> selected{this};
    QString groupName; ///< Only patient lists give one.
    /// The keys of its patient-list row that had no text, not even an empty one.
    QStringList missingKeys;

    static std::vector<FoundStudyPtr> collectSelectedStudies(std::vector<FoundStudyPtr> list)
    {
        std::erase_if(list, [](const FoundStudyPtr& study) { return !study || !study->selected; });
        return list;
    }
};

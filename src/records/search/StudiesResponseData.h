// One page of the results of an archive search.
#pragma once

#include "platform/base/Word.h"
#include "records/Fwd.h"

namespace StudiesResponseStatus {
inline constexpr Word SUCCESS{"success"};
inline constexpr Word ERROR{"error"};
inline constexpr Word WARNING{"warning"};
} // namespace StudiesResponseStatus

struct StudiesResponseData {
    QString status;
    QString message;
    int currentPage = 1; ///< Counted from 1.
    int itemsPerPage = 1;
    int totalItems = 0;
    StudyList studiesList;

    int pageCount() const;
    /// 1 to the page count, for a chooser. The count is the server's claim, so it is capped.
    std::vector<int> pageNumbers() const;
    /// Those of `studiesList` that can be ticked.
    std::vector<FoundStudyPtr> foundStudies() const;

    bool failed() const { return status == StudiesResponseStatus::ERROR; }
    /// What to tell the user about a page that has failed.
    QString failureText() const { return message.isEmpty() ? "Data Error" : message; }
};

using StudiesResponsePtr = std::shared_ptr<StudiesResponseData>;

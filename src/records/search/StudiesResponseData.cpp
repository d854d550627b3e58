/*
 * Works out the page count from the totals of a search, and picks out the studies that can be
 * ticked.
 */
#include "records/search/StudiesResponseData.h"

#include "records/search/FoundStudyInfo.h"

#include <numeric>

int StudiesResponseData::pageCount() const
{
    // Rounds up without first adding to the total, which could overflow: 21 items at 10 a page
    // give 20 / 10 + 1 = 3.
    return totalItems > 0 && itemsPerPage > 0 ? (totalItems - 1) / itemsPerPage + 1 : 0;
}

std::vector<int> StudiesResponseData::pageNumbers() const
{
    constexpr int MOST_PAGES = 10000;
    std::vector<int> numbers(std::size_t(std::min(pageCount(), MOST_PAGES)));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

std::vector<FoundStudyPtr> StudiesResponseData::foundStudies() const
{
    std::vector<FoundStudyPtr> found;
    for (const StudyPtr& study : studiesList) {
        if (auto tickable = std::dynamic_pointer_cast<FoundStudyInfo>(study))
            found.push_back(std::move(tickable));
    }
    return found;
}

/*
 * Filters and orders the study list, and compares dates held as texts for other lists. The
 * comparisons parse both texts and pass the results to `compareDates`, which sets the sign and the
 * place of unreadable dates. The numbered variants differ only in the field they read and the
 * separator they expect. `sortStudyList` orders parsed days directly and so places unreadable ones
 * differently.
 */
#include "services/help/SortService.h"

#include "records/core/Modes.h"
#include "records/library/StudyInfo.h"
#include "services/date/TimeService.h"

#include <QJsonObject>

#include <algorithm>

namespace {
// Three-way comparison in which a missing date counts as the latest.
template <class Date>
int compareDates(const std::optional<Date>& a, const std::optional<Date>& b)
{
    // With only `a` missing this is 1 - 0 = 1, which puts `a` after `b`; with both missing it is
    // 0, a tie.
    if (!a || !b)
        return int(b.has_value()) - int(a.has_value());
    return int(*b < *a) - int(*a < *b);
}

int compareHyphenated(const QString& first, const QString& second)
{
    return SortService::compareDateStringMMDDYYYY(first, second, DateStringFormat::MM_DD_YYYY, "-");
}
} // namespace

namespace SortService {

StudyList sortStudyList(StudyList list, const QString& dataMode, const QString& sorting)
{
    // Any other mode keeps studies of every ownership.
    if (dataMode == DataMode::OWN_MODE || dataMode == DataMode::SHARED_MODE) {
        const Word ownership = dataMode == DataMode::OWN_MODE ? Ownership::OWN : Ownership::SHARED;
        std::erase_if(list, [&](const StudyPtr& study) { return study->ownership != ownership; });
    }
    if (sorting == StudySorting::LAST_NAME) {
        // Stable, so studies with equal names keep the order in which they came.
        std::ranges::stable_sort(list, {},
                                 [](const StudyPtr& study) { return study->patientName.get(); });
    } else if (sorting == StudySorting::STUDY_DATE) {
        // An empty optional is less than any value, so unreadable dates lead here, while
        // `compareDates` puts them last.
        std::ranges::stable_sort(list, std::less(), [](const StudyPtr& study) {
            return DateService::getDayFromString(study->studyDate, DateStringFormat::MM_DD_YYYY,
                                                 "-");
        });
    }
    // An unknown sorting leaves the incoming order.
    return list;
}

// Compares days and not characters: by default "03/05/2024" against "12/31/2023" gives 1, although
// as text it would come first.
int compareDateStringMMDDYYYY(const QString& first, const QString& second, const QString& format,
                              const QString& separator)
{
    return compareDates(DateService::getDayFromString(first, format, separator),
                        DateService::getDayFromString(second, format, separator));
}

// The time of day counts too, so two texts of the same day can differ.
int compareFullDateStrings(const QString& first, const QString& second)
{
    const auto read = [](const QString& text) {
        return DateService::getDateFromFullString(text, DateStringFormat::YYYY_MM_DD, "-",
                                                  TimeStringFormat::HH_MM_XM);
    };
    return compareDates(read(first), read(second));
}

// A missing or non-text field is read as an empty text.
int compareDateStringMMDDYYYY1(const QJsonObject& first, const QJsonObject& second)
{
    return compareDateStringMMDDYYYY(first["DateOfBirth"].toString(),
                                     second["DateOfBirth"].toString());
}

int compareDateStringMMDDYYYY2(const StudyPtr& first, const StudyPtr& second)
{
    return compareHyphenated(first->patientBirthDate, second->patientBirthDate);
}

int compareDateStringMMDDYYYY3(const StudyPtr& first, const StudyPtr& second)
{
    return compareHyphenated(first->studyDate, second->studyDate);
}

// Reads the same field as `compareDateStringMMDDYYYY2`, but expects "/", so the two are not
// interchangeable.
int compareDateStringMMDDYYYY4(const StudyPtr& first, const StudyPtr& second)
{
    return compareDateStringMMDDYYYY(first->patientBirthDate, second->patientBirthDate);
}

int compareDateStringYYYYMMDD_MMHHXM(const QJsonObject& first, const QJsonObject& second)
{
    return compareFullDateStrings(first["DateOfService"].toString(),
                                  second["DateOfService"].toString());
}

} // namespace SortService

// Sort keys that can read their text as a date. Unreadable dates come last in ascending order:
//     using Field = services::help::SortField<StudyPtr>;
//     rows->setSort(Field(&StudyInfo::studyDate, true, Field::dateStringMMDDYYYYFormattedCompare));
#pragma once

#include "platform/base/Collection.h"
#include "services/help/SortService.h"

namespace services::data {
template <class T>
struct SortField : SortKey<T> {
    explicit SortField(std::function<QString(const T&)> field, bool isDescending = false,
                       Comparison<QString> compare = compareTexts)
        : SortKey<T>{std::move(field), isDescending, std::move(compare)}
    {
    }

    /// "03-05-2024"
    static int dateStringMMDDYYYYFormattedCompare(const QString& first, const QString& second)
    {
        return SortService::compareDateStringMMDDYYYY(first, second, DateStringFormat::MM_DD_YYYY,
                                                      "-");
    }
};
} // namespace services::data

namespace services::help {
template <class T>
struct SortField : data::SortField<T> {
    using Base = data::SortField<T>;
    using Base::Base;

    /// "03/05/2024"
    static int dateStringMMDDYYYYFormattedCompare2(const QString& first, const QString& second)
    {
        return SortService::compareDateStringMMDDYYYY(first, second);
    }

    /// "2024-03-05 02:07 pm"
    static int fullDateStringCompare(const QString& first, const QString& second)
    {
        return SortService::compareFullDateStrings(first, second);
    }
};
} // namespace services::help

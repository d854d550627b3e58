// The order of the study list, and comparisons of date texts for lists and grids.
#pragma once

#include "records/library/LibraryFwd.h"
#include "services/date/DateService.h"

class QJsonObject;

namespace SortService {
/// The studies of one `DataMode`, in the order of a `StudySorting`. Unreadable dates come first.
StudyList sortStudyList(StudyList list, const QString& dataMode, const QString& sorting);

// Each of these gives -1, 0 or 1, and puts an unreadable date after every readable one.

int compareDateStringMMDDYYYY(const QString& first, const QString& second,
                              const QString& format = DateStringFormat::MM_DD_YYYY,
                              const QString& separator = "/");
/// Texts such as "2024-03-05 02:07 pm".
int compareFullDateStrings(const QString& first, const QString& second);

/// Patient-list rows by "DateOfBirth".
int compareDateStringMMDDYYYY1(const QJsonObject& first, const QJsonObject& second);
/// By a birth date joined by "-".
int compareDateStringMMDDYYYY2(const StudyPtr& first, const StudyPtr& second);
/// By the study date.
int compareDateStringMMDDYYYY3(const StudyPtr& first, const StudyPtr& second);
/// By a birth date joined by "/".
int compareDateStringMMDDYYYY4(const StudyPtr& first, const StudyPtr& second);
/// Patient-list rows by "DateOfService".
int compareDateStringYYYYMMDD_MMHHXM(const QJsonObject& first, const QJsonObject& second);
} // namespace SortService

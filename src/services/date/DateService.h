// The date texts that the server and the screens exchange. All dates are in local time.
#pragma once

#include "platform/base/Word.h"

#include <QDateTime>

#include <optional>

/// The order of a date's pieces. Any other text means day, month, year.
namespace DateStringFormat {
inline constexpr Word DD_MM_YYYY{"dd_mm_yyyy"};
inline constexpr Word MM_DD_YYYY{"mm_dd_yyyy"};
inline constexpr Word YYYY_MM_DD{"yy_mm_dd"};
} // namespace DateStringFormat

namespace DateService {
using Date = std::optional<QDateTime>;

/// Day and month are padded to two digits. No date gives an empty text.
QString getStringFromDate(const Date& date, const QString& format = {},
                          const QString& separator = "/");
/// Pieces out of range carry over, and an empty piece reads as 0.
std::optional<QDate> getDayFromString(const QString& text, const QString& format = {},
                                      const QString& separator = "/");
/// Local midnight of the day that `getDayFromString` reads.
Date getDateFromString(const QString& text, const QString& format = {},
                       const QString& separator = "/");
/// A date of ten characters, a blank and a time: "2024-03-05 02:07 pm".
Date getDateFromFullString(const QString& text, const QString& format = {},
                           const QString& separator = "/", const QString& timeFormat = {});

/// The form of archive queries: "2024/3/5".
QString getQRFormattedStringFromDate(const Date& date);
Date getDateFromQRFormattedString(const QString& text);
/// The form of study lists: "03-05-2024".
Date getDateFromStudyListFormattedString(const QString& text);
/// The time stamp of a chat message: "(Mar 5 14:7 GMT+1:00)".
QString getDateFrom(const QDateTime& date);
} // namespace DateService

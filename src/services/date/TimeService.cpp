/*
 * Reads a 12-hour clock time from fixed character positions.
 */
#include "services/date/TimeService.h"

#include "platform/base/Convert.h"

#include <cmath>

std::optional<QTime> TimeService::getDateFromTimeString(const QString& text, const QString&)
{
    if (text.size() < 8)
        return std::nullopt;
    double hour = textToNumber(text.mid(0, 2));
    const double minutes = textToNumber(text.mid(3, 2));
    if (std::isnan(hour) || std::isnan(minutes))
        return std::nullopt;
    const QString marker = text.mid(6, 2).toLower();
    // 12 pm stays 12 and 12 am becomes 0; 2 pm becomes 14.
    if (marker == "pm" && hour >= 1 && hour <= 11)
        hour += 12;
    else if (marker == "am" && hour == 12)
        hour = 0;
    // `addSecs` wraps at midnight, so hour 25 gives 01:00.
    return QTime(0, 0).addSecs(toInt32(hour) * 3600 + toInt32(minutes) * 60);
}

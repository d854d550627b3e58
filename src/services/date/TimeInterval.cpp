/*
 * Turns a preset's label into a pair of dates ending today.
 */
#include "services/date/TimeInterval.h"

#include "platform/base/Clock.h"
#include "services/date/DateService.h"

std::optional<TimeInterval> TimeInterval::getFromTimeIntervalPreset(const QString& label)
{
    constexpr qint64 SECONDS_PER_DAY = 24 * 60 * 60;
    // Days to subtract, not days covered: today counts too, so on March 7 "Last 7 days" starts on
    // March 1.
    constexpr std::pair<Word, int> DAYS_BACK[] = {
        {LAST_24_HOURS, 1}, {LAST_7_DAYS, 6}, {LAST_30_DAYS, 29}};

    // Read once, so both ends derive from the same moment.
    const QDateTime now = Clock::now();
    for (const auto& [preset, days] : DAYS_BACK) {
        if (label == preset) {
            const QDateTime from = now.addSecs(-days * SECONDS_PER_DAY);
            return TimeInterval{DateService::getQRFormattedStringFromDate(from),
                                DateService::getQRFormattedStringFromDate(now)};
        }
    }
    return std::nullopt;
}

// A from/to pair of date texts, with the presets that reach back from today.
#pragma once

#include "platform/base/Word.h"

#include <QString>

#include <optional>

struct TimeInterval {
    // The presets' labels, which are also the captions of their buttons.
    static constexpr Word LAST_24_HOURS{"Last 24 hours"};
    static constexpr Word LAST_7_DAYS{"Last 7 days"};
    static constexpr Word LAST_30_DAYS{"Last 30 days"};

    // The range codes of patient-list requests, looking back and looking ahead.
    static constexpr Word TI_24_H{"24h"};
    static constexpr Word TI_7_D{"7d"};
    static constexpr Word TI_30_D{"30d"};
    static constexpr Word TODAY = TI_24_H;
    static constexpr Word NEXT_7_DAYS = TI_7_D;
    static constexpr Word NEXT_30_DAYS = TI_30_D;

    QString fromDate;
    QString toDate;

    /// Both dates are in the form of archive queries. An unknown label gives none.
    static std::optional<TimeInterval> getFromTimeIntervalPreset(const QString& label);

    bool operator==(const TimeInterval&) const = default;
};

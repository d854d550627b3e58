// Conversions between units of time, and the reader of 12-hour clock times.
#pragma once

#include "platform/base/Word.h"

#include <QTime>

#include <optional>

namespace TimeStringFormat {
inline constexpr Word HH_MM_XM{"hh_mm_xm"};
}

namespace TimeService {
// clang-format off
constexpr double convertHoursToMinutes(double hours) { return hours * 60; }
constexpr double convertMinutesToSeconds(double minutes) { return minutes * 60; }
constexpr double convertSecondsToMilliseconds(double seconds) { return seconds * 1000; }
constexpr double convertMinutesToMilliseconds(double minutes) { return minutes * 60 * 1000; }
constexpr double convertHoursToMilliseconds(double hours) { return hours * 60 * 60 * 1000; }
constexpr double convertMinutesToHours(double minutes) { return minutes / 60; }
constexpr double convertSecondsToMinutes(double seconds) { return seconds / 60; }
constexpr double convertMillisecondsToSeconds(double ms) { return ms / 1000; }
constexpr double convertMillisecondsToMinutes(double ms) { return ms / 1000 / 60; }
constexpr double convertMillisecondsToHours(double ms) { return ms / 1000 / 60 / 60; }
// clang-format on

/// Reads "02:07 pm", the only form there is.
std::optional<QTime> getDateFromTimeString(const QString& text, const QString& timeFormat = {});
} // namespace TimeService

/*
 * Writes dates as text and reads such text back. The readers split the text into pieces, turn them
 * into numbers and pass them through one calendar step, which yields a day; callers then take its
 * local midnight or join it with a clock time. Text that cannot be read gives an empty optional.
 */
#include "services/date/DateService.h"

#include "platform/base/Convert.h"
#include "services/date/TimeService.h"

#include <QLocale>

#include <cmath>

namespace {
// The full string is cut at this fixed position, so its day and month must be padded: "3/5/2024
// 02:07 pm" would lose a digit of its time to the date.
constexpr int DATE_LENGTH = 10;

struct PieceOrder {
    int day;
    int month;
    int year;
};

// Gives each piece's index in the split text. An empty format, the default of the public
// functions, falls through to day, month, year.
PieceOrder orderOf(const QString& format)
{
    if (format == DateStringFormat::MM_DD_YYYY)
        return {.day = 1, .month = 0, .year = 2};
    if (format == DateStringFormat::YYYY_MM_DD)
        return {.day = 2, .month = 1, .year = 0};
    return {.day = 0, .month = 1, .year = 2};
}

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, '0');
}

// After a leading zero just one character is read, so "05" gives 5, while "0" and "12" are read
// whole.
double readPadded(const QString& piece)
{
    return textToNumber(piece.size() > 1 && piece.startsWith('0') ? piece.mid(1, 1) : piece);
}

std::optional<QDate> carriedOver(double year, double month, double day)
{
    // One NaN or infinite piece makes the sum non-finite, so a single test covers all three before
    // they become integers.
    if (!std::isfinite(year + month + day))
        return std::nullopt;
    // The calendar has no year 0, which is what an empty piece reads as.
    const QDate date =
        carriedDate(toInt32(year) == 0 ? -1 : toInt32(year), toInt32(month), toInt32(day));
    return date.isValid() ? std::optional(date) : std::nullopt;
}

DateService::Date midnightOf(const std::optional<QDate>& day)
{
    // Where summer time starts at midnight, the day's first valid moment is later than 00:00, and
    // `startOfDay` returns that one.
    return day ? DateService::Date(day->startOfDay()) : std::nullopt;
}
} // namespace

namespace DateService {

QString getStringFromDate(const Date& date, const QString& format, const QString& separator)
{
    if (!date)
        return {};
    const PieceOrder order = orderOf(format);
    QStringList pieces(3);
    pieces[order.day] = twoDigits(date->date().day());
    pieces[order.month] = twoDigits(date->date().month());
    pieces[order.year] = QString::number(date->date().year());
    return pieces.join(separator);
}

std::optional<QDate> getDayFromString(const QString& text, const QString& format,
                                      const QString& separator)
{
    const QStringList pieces = text.split(separator);
    if (pieces.size() < 3)
        return std::nullopt;
    // For "03-05-2024" in month-first order, piece 0 is March, piece 1 the 5th and piece 2 the
    // year. Pieces after the third are ignored.
    const PieceOrder order = orderOf(format);
    return carriedOver(textToNumber(pieces[order.year]), readPadded(pieces[order.month]),
                       readPadded(pieces[order.day]));
}

Date getDateFromString(const QString& text, const QString& format, const QString& separator)
{
    return midnightOf(getDayFromString(text, format, separator));
}

Date getDateFromFullString(const QString& text, const QString& format, const QString& separator,
                           const QString& timeFormat)
{
    const auto day = getDayFromString(text.left(DATE_LENGTH), format, separator);
    const auto time = TimeService::getDateFromTimeString(text.mid(DATE_LENGTH + 1), timeFormat);
    if (!day || !time)
        return std::nullopt;
    // If the clock jumps from 02:00 to 03:00, 02:30 does not exist; adding its 9,000,000 ms to
    // midnight lands on 03:30.
    const QDateTime date(*day, *time);
    // The hour that the change to summer time skips reads as the hour after it.
    return date.isValid() ? date : day->startOfDay().addMSecs(time->msecsSinceStartOfDay());
}

QString getQRFormattedStringFromDate(const Date& date)
{
    if (!date)
        return {};
    const QDate day = date->date();
    return QString("%1/%2/%3").arg(day.year()).arg(day.month()).arg(day.day());
}

Date getDateFromQRFormattedString(const QString& text)
{
    const QStringList pieces = text.split('/');
    if (pieces.size() < 3)
        return std::nullopt;
    return midnightOf(
        carriedOver(textToNumber(pieces[0]), textToNumber(pieces[1]), textToNumber(pieces[2])));
}

Date getDateFromStudyListFormattedString(const QString& text)
{
    return getDateFromString(text, DateStringFormat::MM_DD_YYYY, "-");
}

QString getDateFrom(const QDateTime& date)
{
    // In minutes. The sign is written separately from the absolute value, so -210 becomes "-3:30"
    // and an offset of -30 keeps its minus as "-0:30".
    const int offset = date.offsetFromUtc() / 60;
    // Peers get this text as it is, with its minutes unpadded.
    return QString("(%1 GMT%2%3:%4)")
        .arg(QLocale::c().toString(date, u"MMM d H:m"), offset < 0 ? "-" : "+",
             QString::number(std::abs(offset) / 60), twoDigits(std::abs(offset) % 60));
}

} // namespace DateService

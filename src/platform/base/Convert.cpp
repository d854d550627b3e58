/*
 * Converts between numbers and text with the standard library's locale-independent routines,
 * adding the special cases for signs, hex, infinities and NaN around them. Integer conversions all
 * go through toUint32().
 */
#include "platform/base/Convert.h"

#include <QCryptographicHash>

#include <array>
#include <charconv>
#include <cmath>

namespace {

constexpr double INFINITE = std::numeric_limits<double>::infinity();

double hexToNumber(std::string_view digits)
{
    double value = 0;
    for (const char& c : digits) {
        int digit = 0;
        if (std::from_chars(&c, &c + 1, digit, 16).ec != std::errc())
            return NOT_A_NUMBER;
        // Summed as a double, so long input cannot overflow an integer: "1F" gives 1, then 1 * 16
        // + 15 = 31.
        value = value * 16 + digit;
    }
    return value;
}

double unsignedToNumber(std::string_view text)
{
    if (text == "Infinity")
        return INFINITE;
    if (text.size() > 2 && (text.starts_with("0x") || text.starts_with("0X")))
        return hexToNumber(text.substr(2));
    // The caller has already removed one sign, so "--5" is junk, as are the "inf" and "nan" that
    // from_chars would accept.
    if (text.find_first_of("0123456789.") != 0)
        return NOT_A_NUMBER;

    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (end != last)
        return NOT_A_NUMBER;
    // The value is left unset here, so the exponent's sign decides: "1e400" is infinite, "1e-400"
    // is 0.
    if (error == std::errc::result_out_of_range)
        return text.find('-') == std::string_view::npos ? INFINITE : 0;
    return value;
}

} // namespace

QString numberToText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0)
        return "0";

    const bool plain = std::abs(value) >= 1e-6 && std::abs(value) < 1e21;
    std::array<char, 48> buffer{};
    // The last byte is kept out of reach and stays zero, which ends the text for fromLatin1.
    std::to_chars(buffer.data(), &buffer.back(), value,
                  plain ? std::chars_format::fixed : std::chars_format::scientific);
    // to_chars writes at least two exponent digits, so "1e-07" becomes "1e-7".
    return QString::fromLatin1(buffer.data()).replace("e-0", "e-");
}

QString numberToFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return numberToText(value);
    return QString::number(value == 0 ? 0 : value, 'f', decimals);
}

double textToNumber(QStringView text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    std::string_view rest(bytes.constData(), bytes.size());
    if (rest.empty())
        return 0;
    const bool negative = rest.front() == '-';
    if (negative || rest.front() == '+')
        rest.remove_prefix(1);
    const double value = unsignedToNumber(rest);
    return negative ? -value : value;
}

qint32 textToInt(const QString& text)
{
    return toInt32(textToNumber(text));
}

qint32 toInt32(double value)
{
    return qint32(toUint32(value));
}

quint32 toUint32(double value)
{
    // fmod keeps the sign and brings the value within qint64; the last cast wraps, so -1 gives
    // 4294967295.
    return std::isfinite(value) ? quint32(qint64(std::fmod(value, 4294967296.0))) : 0;
}

double roundHalfUp(double value)
{
    const double below = std::floor(value);
    // Adding 0.5 before floor() could itself round up just below a half.
    return value - below >= 0.5 ? below + 1 : below;
}

QDate carriedDate(int year, int month, int day)
{
    // Bounded so that Qt's month arithmetic can neither overflow nor take long.
    constexpr int LIMIT = 1'000'000;
    if (year < -LIMIT || year > LIMIT || month < -LIMIT || month > LIMIT)
        return {};
    // Counting from the first of January keeps addMonths() from shortening the day.
    return QDate(year, 1, 1).addMonths(month - 1).addDays(qint64(day) - 1);
}

QString md5Hex(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
}

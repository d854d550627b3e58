// Numbers, texts and dates as the servers and the conference peers read and write them. Qt's own
// conversions differ from every one of these.
#pragma once

#include <QDate>
#include <QString>

#include <limits>

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// The shortest text that reads back as the same number: "1000000", "0.1", "1e+21", "NaN".
QString numberToText(double value);
/// With exactly `decimals` digits after the point.
QString numberToFixed(double value, int decimals);

/// Blanks around the number are ignored, empty is 0, "0x" begins hex, and junk is NaN.
double textToNumber(QStringView text);
inline double textToNumber(const QString& text)
{
    return textToNumber(QStringView(text));
}
/// textToNumber, then toInt32.
qint32 textToInt(const QString& text);

/// Drops the fraction and keeps the low 32 bits. NaN and the infinities give 0.
qint32 toInt32(double value);
quint32 toUint32(double value);

/// Halves go upward: -64.5 gives -64.
double roundHalfUp(double value);

/// Months and days beyond their range carry over: 30 February 2024 is 1 March. January is 1.
QDate carriedDate(int year, int month, int day);

/// The MD5 digest of the text's UTF-8 form, in lower-case hexadecimal.
QString md5Hex(const QString& text);

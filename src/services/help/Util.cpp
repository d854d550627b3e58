/*
 * Splits a separated text into items and joins items back into one.
 */
#include "services/help/Util.h"

QStringList Util::readDataStringToVector(const QString& text, const QString& separator)
{
    QStringList items;
    for (const QString& piece : text.split(separator))
        items << piece.trimmed();
    // Comes after trimming, so "12, ,34" gives two items.
    items.removeAll(QString());
    return items;
}

QString Util::writeDataVectorToString(QStringList items, const QString& separator)
{
    items.removeAll(QString());
    return items.join(separator);
}

// Lists that travel as one text, such as "12,34,56".
#pragma once

#include <QStringList>

namespace Util {

/// Trims the pieces and drops the empty ones.
QStringList readDataStringToVector(const QString& text, const QString& separator = ",");
/// Skips empty items.
QString writeDataVectorToString(QStringList items, const QString& separator = ",");

} // namespace Util

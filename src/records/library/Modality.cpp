/*
 * Splits a modality text into its codes, or finds one known code within it.
 */
#include "records/library/Modality.h"

QStringList Modality::parseModalities(const QString& text, const QString& separator)
{
    return text.isEmpty() ? QStringList() : text.split(separator);
}

QString Modality::detectModality(const QString& text)
{
    // The order of `MODALITIES` decides, not that of the text: "MR/CT" gives "CT".
    for (const Word code : MODALITIES) {
        if (text.contains(code))
            return code;
    }
    return {};
}

/*
 * Parses slash-separated numbers into vectors, checking the count first and ignoring surplus
 * parts.
 */
#include "services/geom/ImageOrientation.h"

#include "platform/base/Convert.h"

#include <QStringList>

namespace {

// The caller must have checked that `first + 2` is a valid index.
IOVector vectorAt(const QStringList& parts, int first)
{
    return {textToNumber(parts[first]), textToNumber(parts[first + 1]),
            textToNumber(parts[first + 2])};
}

} // namespace

std::optional<IOVector> IOVector::fromImagePositionString(const QString& text)
{
    const QStringList parts = text.split('/');
    if (parts.size() < 3)
        return std::nullopt;
    return vectorAt(parts, 0);
}

std::optional<ImageOrientation> ImageOrientation::fromImageOrientationString(const QString& text)
{
    const QStringList parts = text.split('/');
    if (parts.size() < 6)
        return std::nullopt;
    // Parts 0 to 2 are the row direction, parts 3 to 5 the column direction.
    return ImageOrientation{vectorAt(parts, 0), vectorAt(parts, 3)};
}

/*
 * Writes points, flips, windows and rulers as numbers joined by one separator, and reads them
 * back. The writers go through `joined` and the readers through `numbersIn`, so all of them share
 * one number format and one rule for refusing bad text.
 */
#include "services/synchronization/SyncValues.h"

#include "platform/base/Convert.h"
#include "records/conference/SyncMessage.h"
#include "records/display/Presets.h"

#include <cmath>

using Property::HELP_SEPARATOR;

namespace {

QString joined(std::initializer_list<double> numbers)
{
    QStringList parts;
    for (const double number : numbers)
        parts << numberToText(number);
    return parts.join(HELP_SEPARATOR);
}

/// The first N parts, if each is a finite number.
template <int N>
std::optional<std::array<double, N>> numbersIn(const QString& text)
{
    // Parts beyond the first N are ignored, which lets toWindow read a text that ends in the
    // default marker.
    const QStringList parts = text.split(HELP_SEPARATOR);
    std::array<double, N> numbers{};
    for (int index = 0; double& number : numbers) {
        // A missing index yields an empty part, and the explicit test refuses it whatever
        // textToNumber makes of empty text.
        const QString part = parts.value(index++).trimmed();
        number = textToNumber(part);
        if (part.isEmpty() || !std::isfinite(number))
            return std::nullopt;
    }
    return numbers;
}

} // namespace

QString SyncValues::fromPoint(const QPointF& point)
{
    return joined({point.x(), point.y()});
}

std::optional<QPointF> SyncValues::toPoint(const QString& text)
{
    const auto numbers = numbersIn<2>(text);
    return numbers ? std::optional(QPointF(numbers->front(), numbers->back())) : std::nullopt;
}

QString SyncValues::fromFlip(const Flip& flip)
{
    return fromPoint(QPoint(flip.xFlip, flip.yFlip));
}

std::optional<Flip> SyncValues::toFlip(const QString& text)
{
    const std::optional<QPointF> factors = toPoint(text);
    // Only 1 and -1 pass, so the casts below lose nothing; 0.5 or 0 is refused.
    if (!factors || std::abs(factors->x()) != 1 || std::abs(factors->y()) != 1)
        return std::nullopt;
    return Flip{int(factors->x()), int(factors->y())};
}

QString SyncValues::fromWindow(const WLVO& window, bool isDefault)
{
    const QString numbers = joined({window.windowWidth, window.windowCenter});
    // The marker becomes a third part after width and center, and isDefaultWindow looks for it
    // exactly there.
    return isDefault ? numbers + HELP_SEPARATOR + WindowLevelPresets::DEFAULT : numbers;
}

bool SyncValues::isDefaultWindow(const QString& text)
{
    const QStringList parts = text.split(HELP_SEPARATOR);
    return parts.size() == 3 && parts.last() == WindowLevelPresets::DEFAULT;
}

std::optional<WLVO> SyncValues::toWindow(const QString& text)
{
    const auto numbers = numbersIn<2>(text);
    return numbers ? std::optional(WLVO::fromVector(*numbers)) : std::nullopt;
}

QString SyncValues::fromRuler(const std::optional<RulerInfo>& ruler)
{
    // A ruler without both ends becomes an empty text, which has no separators and so reads as "no
    // ruler".
    if (!ruler || !ruler->startPoint || !ruler->endPoint)
        return {};
    return fromPoint(*ruler->startPoint) + HELP_SEPARATOR + fromPoint(*ruler->endPoint);
}

// Four coordinates need three separators. A text with three separators but a bad number is not "no
// ruler", though toRuler still gives nothing for it.
bool SyncValues::isNoRuler(const QString& text)
{
    return text.count(HELP_SEPARATOR) != 3;
}

std::optional<RulerInfo> SyncValues::toRuler(const QString& text)
{
    const auto numbers = numbersIn<4>(text);
    if (!numbers)
        return std::nullopt;
    const auto [startX, startY, endX, endY] = *numbers;
    return RulerInfo{QPointF(startX, startY), QPointF(endX, endY)};
}

// The layouts of the viewer.
#pragma once

#include "platform/base/Word.h"

namespace SplitScreenType {
/// All sub-screens work from panel key "0" and show consecutive images.
inline constexpr Word IMAGE_SPLIT{"imageSplit"};
/// Each sub-screen has its own panel key.
inline constexpr Word SERIES_SPLIT{"seriesSplit"};
} // namespace SplitScreenType

namespace SplitScreenStructure {
inline constexpr Word S_1x1{"S1x1"};
inline constexpr Word S_1x2{"S1x2"};
inline constexpr Word S_2x2{"S2x2"};

inline int getNumSubscreens(const QString& structure)
{
    return structure == S_2x2 ? 4 : structure == S_1x2 ? 2 : 1;
}

/// 1 when `a` has more sub-screens, -1 when it has fewer, else 0.
inline int compare(const QString& a, const QString& b)
{
    return qBound(-1, getNumSubscreens(a) - getNumSubscreens(b), 1);
}
} // namespace SplitScreenStructure

struct SplitScreenMode {
    /// A single panel.
    SplitScreenMode() = default;
    /// A single panel always counts as an image split.
    SplitScreenMode(const QString& type, const QString& structure) : _structure(structure)
    {
        if (structure != SplitScreenStructure::S_1x1)
            _type = type;
    }

    const QString& type() const { return _type; }
    const QString& structure() const { return _structure; }

    bool isSeriesSplit() const { return _type == SplitScreenType::SERIES_SPLIT; }
    int subscreenCount() const { return SplitScreenStructure::getNumSubscreens(_structure); }
    int keyCount() const { return isSeriesSplit() ? subscreenCount() : 1; }
    /// The panel key from which a sub-screen works.
    QString keyOf(int screenIndex) const
    {
        return QString::number(isSeriesSplit() ? screenIndex : 0);
    }

    QString toString() const { return "[type=" + _type + "|structure=" + _structure + ']'; }
    bool operator==(const SplitScreenMode&) const = default;

private:
    QString _type = SplitScreenType::IMAGE_SPLIT;
    QString _structure = SplitScreenStructure::S_1x1;
};

/// What the tablet viewer shows.
namespace ViewerDisplayStructure {
inline constexpr Word IMAGE{"image"};
inline constexpr Word LIST{"list"};
inline constexpr Word COMBI{"combi"};
} // namespace ViewerDisplayStructure

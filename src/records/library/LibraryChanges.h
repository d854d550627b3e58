// What the study library is told about its content, and what it tells of changes.
#pragma once

#include "platform/base/Word.h"
#include "records/library/LibraryFwd.h"

#include <QStringList>

#include <optional>

/// Whether the next study list replaces the library or is merged into it.
namespace SettingContentMode {
inline constexpr Word REWRITE{"rewrite"};
inline constexpr Word COMPARE{"compare"};
} // namespace SettingContentMode

/// Which studies the lists show.
class IStudyFilter {
public:
    virtual ~IStudyFilter() = default;
    /// Node ids. No list admits every study, an empty list none.
    virtual const std::optional<QStringList>& allowedStudies() const = 0;
    virtual void setAllowedStudies(std::optional<QStringList> nodeIDs) = 0;
};

class StudyFilter : public IStudyFilter {
public:
    explicit StudyFilter(std::optional<QStringList> nodeIDs = {}) : _allowed(std::move(nodeIDs)) {}

    const std::optional<QStringList>& allowedStudies() const override { return _allowed; }
    void setAllowedStudies(std::optional<QStringList> nodeIDs) override
    {
        _allowed = std::move(nodeIDs);
    }

private:
    std::optional<QStringList> _allowed;
};

namespace LibraryListChangeType {
inline constexpr Word ADDED{"added"};
inline constexpr Word CHANGED{"changed"};
inline constexpr Word REMOVED{"removed"};
} // namespace LibraryListChangeType

struct LibraryListChangeObject {
    std::vector<int> changedIndices; ///< In the filtered list as it was before the change.
    QString type;
};

// What a panel key now has selected; null for nothing.

struct SelectedStudyWrapper {
    StudyPtr study;
    QString key;
};

struct SelectedSeriesWrapper {
    SeriesPtr series;
    QString key;
};

struct SelectedImageWrapper {
    ImagePtr image;
    QString key;
};

#pragma once

#include "platform/base/Word.h"
#include "records/Fwd.h"

#include <optional>

/// The level at which one user receives a study.
namespace StudySharingType {
inline constexpr Word IMAGES{"images"};
inline constexpr Word REPORT{"report"};
inline constexpr Word FULL{"full"};
} // namespace StudySharingType

/// One invitation of a person who has no account.
struct GuestUserData {
    QString email;
    QString secretKeyword = {};
    QString message = {};
    QString shareType = StudySharingType::FULL;
};

/// Asks for the share screen, and becomes its data.
struct OpenShareStudyInstruction {
    /// Null means the study of the active viewer panel.
    StudyPtr studyInfo;
    /// The level that every newly picked user starts with.
    QString defaultShareType = StudySharingType::FULL;
    /// An invitation to take up again, for which the server has asked for more data.
    std::optional<GuestUserData> data = {};
};

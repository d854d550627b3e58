#pragma once

#include "platform/base/Word.h"
#include "records/Fwd.h"

/// The level at which one user receives a study.
namespace StudySharingType {
inline constexpr Word IMAGES{"images"};
inline constexpr Word REPORT{"report"};
inline constexpr Word FULL{"full"};
} // namespace StudySharingType

/// Asks for the share screen, and becomes its data.
struct OpenShareStudyInstruction {
    /// Null means the study of the active viewer panel.
    StudyPtr studyInfo;
    /// The level that every newly picked user starts with.
    QString defaultShareType = StudySharingType::FULL;
};

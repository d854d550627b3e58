// The bodies of a request to change an exam's reviewed flag, and of the news of how it stands.
#pragma once

#include "records/core/Status.h"

struct StudyReviewedFlagInstruction {
    QString accessionNumber;
    /// The wanted value.
    bool reviewed = false;
};

struct StudyReviewedFlagChangedInstruction : StudyReviewedFlagInstruction {
    QString status = Status::LOADING;
};

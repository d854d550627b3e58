// A reviewed flag changes here at once, and changes back if the server does not take it.
#pragma once

#include "platform/bus/Command.h"
#include "records/worklists/StudyReviewedFlagInstruction.h"

class SetStudyReviewedFlagCommand : public Command {
public:
    void execute(const StudyReviewedFlagInstruction& instruction);

protected:
    /// On every library study and completed row of the exam.
    static void setReviewedFlag(bool reviewed, const QString& accessionNumber);
};

/// Once the server has an exam as reviewed, its studies leave the library.
class StudyReviewedFlagStatusChangedCommand : public SetStudyReviewedFlagCommand {
public:
    void execute(const StudyReviewedFlagChangedInstruction& change);
};

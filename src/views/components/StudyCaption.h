#pragma once

#include "platform/ui/Layout.h"
#include "records/Fwd.h"

class Label;

/// Names a study in two lines: its patient, then its date and description.
class StudyCaption : public Box {
public:
    StudyCaption();

    /// Empty without a study.
    void showStudy(const StudyPtr& study, bool masked);
    QString text() const;

private:
    Label* _patient;
    Label* _exam;
};

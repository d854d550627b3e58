// What the report screen is opened with.
#pragma once

#include "platform/base/Observable.h"
#include "records/Fwd.h"

class ReportData;

/// What one report panel shows: a study, and its reports once they have been loaded.
struct ReportViewData : Observable {
    explicit ReportViewData(StudyPtr shown = {}) : study(this, std::move(shown)) {}

    Observed<StudyPtr> study;
    std::shared_ptr<ReportData> radiologyReport;
    std::shared_ptr<ReportData> pathologyReport;
};

struct ReportPair {
    ReportViewPtr main;
    ReportViewPtr prior;
};

// The commands that open the report screen and look for priors.
#pragma once

#include "core/controller/core/NavigationCommands.h"
#include "core/notifications/ViewNotification.h"
#include "records/reports/FRPCData.h"
#include "records/reports/ReportViewData.h"

#include <QStringList>

class OpenReportViewCommand : public OpenViewCommand {
public:
    /// Throws std::invalid_argument when a study or a report is missing from the body.
    void execute(const ReportToOpen& request);
};

class FindRelevantPriorsCommand : public Command {
public:
    void execute(const FRPCData& request);
};

/// Has the images of moved studies loaded once the studies arrive.
class LoadStudiesAfterRetrievingCommand : public Command {
public:
    void execute(const QStringList& uids);
};

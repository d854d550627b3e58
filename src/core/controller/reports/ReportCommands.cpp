#include "core/controller/reports/ReportCommands.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/reports/RPProxy.h"
#include "core/model/reports/StudyLoadingAutomatizationRPProxy.h"
#include "core/notifications/DataNotification.h"
#include "views/reports/ReportViews.h"

void OpenReportViewCommand::execute(const ReportToOpen& request)
{
    ReportPair reports;
    if (const auto* study = std::get_if<StudyPtr>(&request))
        reports.main = std::make_shared<ReportViewData>(*study);
    else if (const auto* report = std::get_if<ReportViewPtr>(&request))
        reports.main = *report;
    else
        reports = std::get<ReportPair>(request);

    const bool lacksPrior = std::holds_alternative<ReportPair>(request) && !reports.prior;
    if (!reports.main || !reports.main->study || lacksPrior)
        throw std::invalid_argument("Notification body contains one or more incorrect elements");
    push<ReportViewMini, ReportViewMaxi>(reports);
}

void FindRelevantPriorsCommand::execute(const FRPCData& request)
{
    if (request.pid.isEmpty() ||
        (!request.doForcibly && app().getRPProxy()->hasSearchFor(request.pid)))
        return;
    const auto query = std::make_shared<QRetrieveData>();
    query->patientId = request.pid;
    sendNotification(DataNotification::SAVE_AND_DO_QRETRIEVE, query, RPProxy::NAME);
}

void LoadStudiesAfterRetrievingCommand::execute(const QStringList& uids)
{
    app().getStudyLoadingAutomatizationRPProxy()->registerMovedUIDs(uids);
}

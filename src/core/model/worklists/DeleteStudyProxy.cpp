#include "core/model/worklists/DeleteStudyProxy.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/core/AccessesModelProxy.h"
#include "core/notifications/AlertNotification.h"
#include "core/notifications/DataNotification.h"
#include "services/parsers/library/StudiesInformationParser.h"
#include "services/worklists/MyPatientsParser.h"

namespace {

/// Empty when the server has deleted the study.
QString deletionFailure(const QString& answer)
{
    return StudyDeletingResponseParser::getErrors(Xml::parse(answer).value_or(Xml())).value_or("");
}

} // namespace

void DeleteStudyProxy::setReviewedFlag(const QString& accessionNumber, bool reviewed)
{
    _flagRequests.erase(accessionNumber);
    ChangeStudyReviewedFlagCell& cell = _flagRequests[accessionNumber];
    cell.accessionNumber = accessionNumber;
    cell.reviewed = reviewed;
    cell.loader.registerVariable("accessionNumber", accessionNumber);
    cell.loader.registerVariable("reviewed", QString(reviewed ? "1" : "0"));
    cell.loader.setHandlers(
        [this, accessionNumber](const QString& answer) {
            const bool refused = PatientListAnswer(answer).error.has_value();
            endFlagRequest(accessionNumber, refused ? Status::ERROR : Status::COMPLETE);
        },
        [this, accessionNumber](const QString&) {
            endFlagRequest(accessionNumber, Status::ERROR);
        });
    cell.loader.load(app().getAccessesProxy()->rewievedServiceURL());
    sendNotification(DataNotification::STUDY_REVIEWED_FLAG_STATUS_CHANGED, cell, NAME);
}

QString DeleteStudyProxy::getReviewedFlagOperationStatus(const QString& accessionNumber) const
{
    return _flagRequests.contains(accessionNumber) ? Status::LOADING : Status::NONE;
}

void DeleteStudyProxy::deleteStudy(const QString& nodeID)
{
    if (_deletions.contains(nodeID))
        return;
    SimpleDataLoader& loader = _deletions[nodeID].loader;
    loader.setHandlers(
        [this, nodeID](const QString& answer) { endDeletion(nodeID, deletionFailure(answer)); },
        [this, nodeID](const QString&) { endDeletion(nodeID, "The server is inaccessible."); });
    loader.load(app().getAccessesProxy()->deleteStudyAddress() + nodeID);
}

void DeleteStudyProxy::confirmSFTPExport(const QString& accessionNumber)
{
    SimpleDataLoader loader;
    loader.registerVariable("accessionNumber", accessionNumber);
    loader.registerVariable("sftpExport", QString("1"));
    loader.load(app().getAccessesProxy()->rewievedServiceURL());
    loader.abandon();
}

void DeleteStudyProxy::clear()
{
    for (auto& [nodeID, deletion] : _deletions)
        deletion.reportsFailure = false;
}

void DeleteStudyProxy::endFlagRequest(QString accessionNumber, Word status)
{
    const bool reviewed = _flagRequests.at(accessionNumber).reviewed;
    _flagRequests.erase(accessionNumber);
    sendNotification(DataNotification::STUDY_REVIEWED_FLAG_STATUS_CHANGED,
                     {{accessionNumber, reviewed}, status}, NAME);
}

void DeleteStudyProxy::endDeletion(QString nodeID, const QString& failure)
{
    const bool report = _deletions.at(nodeID).reportsFailure && !failure.isEmpty();
    _deletions.erase(nodeID);
    if (report)
        sendNotification(AlertNotification::INFO, failure);
}

/*
 * Finds an exam's records by accession number and keeps their reviewed flag in step with the
 * server. The first command writes the flag locally and then asks DeleteStudyProxy; the second
 * acts on the status that comes back. The records are looked up anew at each step, so ones that
 * were reloaded in between are reached too.
 */
#include "core/controller/worklists/ReviewedFlagCommands.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/worklists/DeleteStudyProxy.h"
#include "core/model/worklists/SchedulingProxy.h"
#include "core/notifications/DataNotification.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "records/library/StudyInfo.h"

namespace {

StudyList ofExam(StudyList studies, const QString& accessionNumber)
{
    // The list came by value, so the source keeps its studies, while the pointers still lead to
    // the shared records.
    std::erase_if(studies,
                  [&](const StudyPtr& study) { return study->accessionNumber != accessionNumber; });
    return studies;
}

StudyList libraryStudiesOf(const QString& accessionNumber)
{
    return ofExam(app().dicomLibrary()->getUnfilteredStudyList(), accessionNumber);
}

/// The exam's studies in the library, and its rows in the completed list.
std::array<StudyList, 2> recordsOf(const QString& accessionNumber)
{
    return {libraryStudiesOf(accessionNumber),
            ofExam(app().retrieveProxy<CompletedProxy>()->studies(), accessionNumber)};
}

} // namespace

void SetStudyReviewedFlagCommand::execute(const StudyReviewedFlagInstruction& instruction)
{
    const auto& [accessionNumber, reviewed] = instruction;
    DeleteStudyProxy* server = app().getDeleteStudyProxy();
    // An empty number would stand for every exam that lacks one.
    if (accessionNumber.isEmpty() ||
        server->getReviewedFlagOperationStatus(accessionNumber) == Status::LOADING)
        return;
    for (const StudyList& records : recordsOf(accessionNumber)) {
        // The first record speaks for its list, and one list that already has the value is enough
        // to stop. With both lists empty the request still goes out.
        if (!records.empty() && records.front()->reviewed == reviewed)
            return;
    }
    // Written before the request, or an error reported from inside that call would be undone first
    // and then overwritten.
    setReviewedFlag(reviewed, accessionNumber);
    server->setReviewedFlag(accessionNumber, reviewed);
}

void SetStudyReviewedFlagCommand::setReviewedFlag(bool reviewed, const QString& accessionNumber)
{
    for (const StudyList& records : recordsOf(accessionNumber)) {
        for (const StudyPtr& study : records)
            study->reviewed = reviewed;
    }
}

void StudyReviewedFlagStatusChangedCommand::execute(
    const StudyReviewedFlagChangedInstruction& change)
{
    // The change carries the value asked for, so a failed true goes back to false.
    if (change.status == Status::ERROR)
        setReviewedFlag(!change.reviewed, change.accessionNumber);
    if (change.status != Status::COMPLETE || !change.reviewed)
        return;
    // This list is a copy, so removeStudy() can shorten the library's own during the loop.
    for (const StudyPtr& study : libraryStudiesOf(change.accessionNumber)) {
        // An empty id would stop the study on the active panel.
        if (!study->nodeID.isEmpty())
            sendNotification(DataNotification::STOP_LOAD_IMAGES_IN_ALL_SERIES_IN_STUDY,
                             LoadDICOMDataCommandInfo(study->nodeID));
        app().dicomLibrary()->removeStudy(study);
    }
}

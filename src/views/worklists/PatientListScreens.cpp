/*
 * Gives the three patient lists their status and data setters. Each data setter keeps the list as
 * it came, for the getter, and then passes it to PatientListView: exams through setExams,
 * appointments through setEntries, as entries built here. The reviewed list adds a second status
 * line, for the library.
 */
#include "views/worklists/PatientListScreens.h"

#include "views/worklists/WorklistParts.h"

// addSource can be called in the initializer list because the base, which creates the status lines
// and reload buttons, is constructed first.
ReviewedPatientListView::ReviewedPatientListView(Word type, Family family)
    : PatientListView(type, Reviewed, family),
      _retrievedLine(addSource("Retrieved studies", "Reload retrieved", RETRIEVED))
{
    _retrievedLine->showLibraryStatus(Status::NOT_LOADED, {});
}

void ReviewedPatientListView::setReviewedListStatus(const QString& status,
                                                    const QString& description)
{
    setListStatus(status, description);
}

void ReviewedPatientListView::setReviewedListData(StudyList studies)
{
    // The parameter must not be read after this move, so setExams gets the member.
    _studies = std::move(studies);
    setExams(_studies);
}

QString ReviewedPatientListView::status() const
{
    return _retrievedLine->status();
}

void ReviewedPatientListView::setStatus(const QString& status, const QString& info)
{
    _retrievedLine->showLibraryStatus(status, info);
}

void CompletedPatientListView::setCompletedListStatus(const QString& status,
                                                      const QString& description)
{
    setListStatus(status, description);
}

void CompletedPatientListView::setCompletedListData(StudyList studies)
{
    _studies = std::move(studies);
    setExams(_studies);
}

void ScheduledPatientListView::setScheduledListStatus(const QString& status,
                                                      const QString& description)
{
    setListStatus(status, description);
}

void ScheduledPatientListView::setScheduledListData(PatientRows rows)
{
    _rows = std::move(rows);
    std::vector<WorklistEntryPtr> entries;
    for (const QJsonObject& row : _rows)
        entries.push_back(std::make_shared<WorklistEntry>(WorklistEntry::ofAppointment(row)));

    // Until the user's own name is known, "My Patients" stands for a name that no row bears.
    if (_ownReferral.isEmpty() || _ownReferral == ALL_PHYSICIANS) {
        // While no appointment is the user's own, each new list is searched again.
        const auto own = std::ranges::find_if(entries, &WorklistEntry::isReferredByUser);
        _ownReferral = own == entries.end() ? ALL_PHYSICIANS : (*own)->physician;
    }
    // No other physicians are passed, so the chooser offers just the two fixed choices.
    setEntries(std::move(entries), _ownReferral, {});
}

/*
 * Turns a study or an appointment row into a worklist line, and supplies the filter and the
 * comparisons that work on such lines. Both factories fill in the texts first and then pass
 * through addKeys, so lines from either source can stand in one sorted list. The comparisons and
 * the name filter read only the prepared keys, while the physician filter compares the name as it
 * came.
 */
#include "views/worklists/WorklistEntry.h"

#include "records/library/StudyInfo.h"
#include "records/signin/UserData.h"
#include "services/date/DateService.h"
#include "services/worklists/MyPatientsParser.h"
#include "views/core/Masked.h"

namespace {

enum Direction { Ascending = 1, Descending = -1 };

// A missing date becomes nullopt and not 0, which would be a real day in 1970 and sort among the
// others.
std::optional<qint64> timeOf(const DateService::Date& date)
{
    return date ? std::optional(date->toMSecsSinceEpoch()) : std::nullopt;
}

// Needs `patient` and `description` to be set already. "Doe, John" gives the keys "doe, john",
// "doe" and "john"; a name without a comma counts wholly as the last name, because value(1) of a
// shorter list is an empty string.
void addKeys(WorklistEntry& entry, const DateService::Date& birth, const DateService::Date& exam)
{
    entry.patientKey = entry.patient.toLower();
    const QStringList names = entry.patientKey.split(',');
    entry.lastNameKey = names.value(0).trimmed();
    entry.firstNameKey = names.value(1).trimmed();
    entry.descriptionKey = entry.description.toLower();
    entry.birthTime = timeOf(birth);
    entry.examTime = timeOf(exam);
}

// Negative when `a` goes first. With `a` empty and `b` "doe" the result is 1 - 0 = 1, so the empty
// one goes behind; two empty ones are equal.
int order(const QString& a, const QString& b)
{
    return a.isEmpty() || b.isEmpty() ? a.isEmpty() - b.isEmpty() : a.compare(b);
}

// Missing times are settled before the direction is applied, or Descending would bring them to the
// front. For 100 and 200 the bracket gives -1, which Descending turns into 1, so 200 comes first.
// The times are compared and not subtracted, since their difference may not fit an int.
int order(std::optional<qint64> a, std::optional<qint64> b, Direction direction)
{
    return !a || !b ? !a - !b : direction * ((*a > *b) - (*a < *b));
}

} // namespace

// The study must not be null. `viewed` stays false here.
WorklistEntry WorklistEntry::ofExam(const StudyPtr& study)
{
    const auto text = [](const DateService::Date& date) {
        return DateService::getStringFromDate(date, DateStringFormat::MM_DD_YYYY);
    };
    WorklistEntry entry{.study = study,
                        .patient = study->patientName,
                        .birthDate = text(study->patientDOB),
                        .description = study->studyDescription,
                        .examDate = text(study->examDate),
                        .physician = study->referringPhysicianName,
                        .connectId = study->physicianConnectId};
    addKeys(entry, study->patientDOB, study->examDate);
    return entry;
}

// The dates are shown as the row spells them, while the keys come from the parser. A field that
// the row lacks becomes an empty string.
WorklistEntry WorklistEntry::ofAppointment(const QJsonObject& row)
{
    WorklistEntry entry{.patient = row["Patient"].toString(),
                        .birthDate = row["DateOfBirth"].toString(),
                        .description = row["ExamDescription"].toString(),
                        .examDate = row["DateOfService"].toString(),
                        .physician = row["Referral"].toString(),
                        .connectId = MyPatientsParser::connectIdOf(row)};
    addKeys(entry, MyPatientsParser::birthDateOf(row), MyPatientsParser::serviceDateOf(row));
    return entry;
}

// The mask changes the shown text alone; filtering and sorting go on with the keys of the real
// name.
QString WorklistEntry::patientText(bool demo) const
{
    return (demo ? Masked::PATIENT : patient) + " (" + birthDate + ')';
}

QString WorklistEntry::examText() const
{
    return description + " (" + examDate + (viewed ? ") (Viewed)" : ")");
}

QString WorklistEntry::label(bool demo) const
{
    return patientText(demo) + "; " + examText();
}

// The check for an empty id comes first, so a line without one never counts as the user's,
// whatever the user's list holds.
bool WorklistEntry::isReferredByUser() const
{
    return !connectId.isEmpty() && UserData::connectIds.contains(connectId);
}

// A line has to pass every condition. Name parts match anywhere in the name: "do" finds "doe" and
// also "mcdow". The parts must arrive in lower case, as nothing is folded here.
bool WorklistFilter::operator()(const WorklistEntryPtr& entry) const
{
    const auto has = [](const QString& name, const QString& part) {
        return part.isEmpty() || name.contains(part);
    };
    if (!has(entry->lastNameKey, lastName) || !has(entry->firstNameKey, firstName))
        return false;
    // The whole name must match, case included.
    if (physician && !entry->viewed && entry->physician != *physician)
        return false;
    const std::optional<qint64>& examTime = entry->examTime;
    return !since || !examTime || *examTime > *since;
}

int WorklistOrder::byPatient(const WorklistEntryPtr& a, const WorklistEntryPtr& b)
{
    return order(a->patientKey, b->patientKey);
}

int WorklistOrder::byDescription(const WorklistEntryPtr& a, const WorklistEntryPtr& b)
{
    return order(a->descriptionKey, b->descriptionKey);
}

int WorklistOrder::oldestFirst(const WorklistEntryPtr& a, const WorklistEntryPtr& b)
{
    return order(a->birthTime, b->birthTime, Ascending);
}

// The youngest patient has the latest birth time, hence Descending.
int WorklistOrder::youngestFirst(const WorklistEntryPtr& a, const WorklistEntryPtr& b)
{
    return order(a->birthTime, b->birthTime, Descending);
}

int WorklistOrder::earliestExamFirst(const WorklistEntryPtr& a, const WorklistEntryPtr& b)
{
    return order(a->examTime, b->examTime, Ascending);
}

int WorklistOrder::latestExamFirst(const WorklistEntryPtr& a, const WorklistEntryPtr& b)
{
    return order(a->examTime, b->examTime, Descending);
}

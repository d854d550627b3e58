// One line of a worklist, and the rules by which the lines are filtered and sorted.
#pragma once

#include "platform/base/Collection.h"
#include "records/library/LibraryFwd.h"

#include <optional>

class QJsonObject;

/// Holds everything ready for comparing, so that sorting parses and folds nothing.
struct WorklistEntry {
    static WorklistEntry ofExam(const StudyPtr& study);
    static WorklistEntry ofAppointment(const QJsonObject& row);

    /// The two halves of the line: "Doe, John (03/07/1950)" and "CT HEAD (11/02/2015)".
    QString patientText(bool demo) const;
    QString examText() const;
    /// The whole line, "Doe, John (03/07/1950); CT HEAD (11/02/2015)".
    QString label(bool demo) const;
    bool isReferredByUser() const;

    /// Null for an appointment.
    StudyPtr study;
    QString patient;
    QString birthDate;
    QString description;
    QString examDate;
    QString physician;
    QString connectId;
    /// A study of the library, which no physician filter hides.
    bool viewed = false;

    // In lower case, and in milliseconds since the epoch.
    QString patientKey;
    QString lastNameKey;
    QString firstNameKey;
    QString descriptionKey;
    std::optional<qint64> birthTime;
    std::optional<qint64> examTime;
};
using WorklistEntryPtr = std::shared_ptr<const WorklistEntry>;

struct WorklistFilter {
    /// Parts of the names, in lower case.
    QString lastName;
    QString firstName;
    std::optional<QString> physician;
    /// Exams at or before this time are hidden; those without a time never are.
    std::optional<qint64> since;

    bool operator()(const WorklistEntryPtr& entry) const;
};

/// Missing values come last in either direction.
namespace WorklistOrder {
int byPatient(const WorklistEntryPtr& a, const WorklistEntryPtr& b);
int byDescription(const WorklistEntryPtr& a, const WorklistEntryPtr& b);
int oldestFirst(const WorklistEntryPtr& a, const WorklistEntryPtr& b);
int youngestFirst(const WorklistEntryPtr& a, const WorklistEntryPtr& b);
int earliestExamFirst(const WorklistEntryPtr& a, const WorklistEntryPtr& b);
int latestExamFirst(const WorklistEntryPtr& a, const WorklistEntryPtr& b);
} // namespace WorklistOrder

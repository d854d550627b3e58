// Reads the server's JSON patient lists.
#pragma once

#include "services/worklists/SchedulingRequestData.h"

#include <QDateTime>

#include <optional>

/// The envelope of the patient-list services: a `status` object and the `results`.
struct PatientListAnswer {
    static constexpr Word NO_PATIENTS{"No patients found"};

    explicit PatientListAnswer(const QString& text);

    /// Why the answer is unreadable or refused, which may be an empty text.
    std::optional<QString> error;
    PatientRows rows;
};

namespace MyPatientsParser {
std::vector<FoundStudyPtr> convertMPJSON(const PatientRows& rows);

// Single fields of a row. One that is missing or of another type reads as blank.
QString connectIdOf(const QJsonObject& row);
std::optional<QDateTime> birthDateOf(const QJsonObject& row);
std::optional<QDateTime> serviceDateOf(const QJsonObject& row);
} // namespace MyPatientsParser

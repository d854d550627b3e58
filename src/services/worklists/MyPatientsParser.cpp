/*
 * Reads a patient list in two steps. PatientListAnswer checks the envelope and yields either an
 * error or the raw rows, and convertMPJSON then makes one study of each row, in the same order.
 * The field readers for ids and dates work on a raw row, so they can also be used without making a
 * study.
 */
#include "services/worklists/MyPatientsParser.h"

#include "platform/base/Convert.h"
#include "records/library/Modality.h"
#include "records/search/FoundStudyInfo.h"
#include "services/date/DateService.h"
#include "services/date/TimeService.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

bool isSet(const QJsonValue& flag)
{
    // Qt's conversions give false, 0 or empty text for a value of another type, so each test
    // answers only for its own type. true, 1 and "yes" count as set; a missing or null flag does
    // not.
    return flag.toBool() || flag.toDouble() != 0 || !flag.toString().isEmpty();
}

FoundStudyPtr toFSIfromJSON(const QJsonObject& row)
{
    auto study = std::make_shared<FoundStudyInfo>();
    // Notes each key whose value is absent or not a string, and carries on with empty text.
    // ConnectId, DateOfService and Reviewed are read in other ways and are not noted.
    const auto text = [&](const char* key) {
        const QJsonValue value = row[Word(key)];
        if (!value.isString())
            study->missingKeys << key;
        return value.toString();
    };
    study->accessionNumber = text("AccessionNumber");
    study->appointmentStatus = text("AppointmentStatus");
    study->patientBirthDate = text("DateOfBirth");
    study->patientDOB = MyPatientsParser::birthDateOf(row);
    study->examDate = MyPatientsParser::serviceDateOf(row);
    // The text date is derived from the exam date, so DateOfService is the source of both.
    study->studyDate =
        DateService::getStringFromDate(study->examDate, DateStringFormat::MM_DD_YYYY, "-");
    study->studyDescription = text("ExamDescription");
    study->facility = text("Facility");
    study->groupName = text("GroupName");
    study->modalities = QStringList{Modality::detectModality(text("Modality"))};
    study->patientName = text("Patient");
    study->patientId = text("PatientId");
    study->referringPhysicianName = text("Referral");
    study->physicianConnectId = MyPatientsParser::connectIdOf(row);
    study->reviewed = isSet(row["Reviewed"]);
    return study;
}

} // namespace

PatientListAnswer::PatientListAnswer(const QString& text)
{
    // The brackets let the reader take any value, so that a bare one counts as wrong data.
    QJsonParseError problem;
    const QJsonArray values = QJsonDocument::fromJson('[' + text.toUtf8() + ']', &problem).array();
    // Reading from an empty array or a non-object yields an undefined value, so these lookups may
    // come before the checks.
    const QJsonValue reply = values.at(0);
    const QJsonValue status = reply["status"];
    // An empty answer gives no values and two objects with a comma between them give two; both are
    // refused here. A bare 5 parses as one value and fails the next check instead.
    if (problem.error != QJsonParseError::NoError || values.size() != 1) {
        error = "The server's answer is not valid JSON.";
    } else if (!status.isObject()) {
        error = "Data error";
    } else if (status["status"] != Status::SUCCESS) {
        // A refusal without a message leaves an empty text, so callers have to test whether
        // `error` is set, not whether it has content.
        error = status["message"].toString();
    } else {
        // Missing results give no rows and no error. An entry that is not an object still becomes
        // a row, with no fields.
        for (const auto& row : reply["results"].toArray())
            rows.push_back(row.toObject());
    }
}

std::vector<FoundStudyPtr> MyPatientsParser::convertMPJSON(const PatientRows& rows)
{
    std::vector<FoundStudyPtr> studies;
    std::ranges::transform(rows, std::back_inserter(studies), toFSIfromJSON);
    return studies;
}

QString MyPatientsParser::connectIdOf(const QJsonObject& row)
{
    const QJsonValue id = row["ConnectId"];
    // The id may arrive as a number or as a string, and toString alone would turn a number into
    // empty text.
    return id.isDouble() ? numberToText(id.toDouble()) : id.toString();
}

std::optional<QDateTime> MyPatientsParser::birthDateOf(const QJsonObject& row)
{
    return DateService::getDateFromString(row["DateOfBirth"].toString(),
                                          DateStringFormat::MM_DD_YYYY);
}

std::optional<QDateTime> MyPatientsParser::serviceDateOf(const QJsonObject& row)
{
    return DateService::getDateFromFullString(row["DateOfService"].toString(),
                                              DateStringFormat::YYYY_MM_DD, "-",
                                              TimeStringFormat::HH_MM_XM);
}

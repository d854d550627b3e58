/*
 * Reads groups, servers, pages of studies, move answers and status reports out of XML. Group and
 * server lists share readNamed, and both kinds of study page share readPage, which creates each
 * study and lets readStudy fill it. The error checks name the same top element that the matching
 * reader then opens, so they belong before it. Nothing is stored between calls.
 */
#include "services/parsers/search/SearchParsers.h"

#include "platform/base/Convert.h"
#include "records/library/Modality.h"
#include "records/search/FoundStudyInfo.h"
#include "services/date/DateService.h"
#include "services/net/NetServiceRespondVerifier.h"

namespace {

// Record must be constructible from the id and the name, in this order.
template <class Record>
std::vector<Record> readNamed(const Xml& list, const QString& element)
{
    std::vector<Record> records;
    for (const Xml& item : list.children(element))
        records.push_back({item.attribute("id"), item.attribute("name")});
    return records;
}

void readStudy(const Xml& item, StudyInfo& study)
{
    const auto text = [&](const char* name) { return item.child(name).text(); };
    study.serverID = text("server_id");
    study.accessionNumber = text("accession_number");
    study.studyInstanceUid = text("study_instance_uid");
    study.patientId = text("patient_id");
    study.patientName = text("patient_name");
    study.patientBirthDate = text("patient_birth_date");
    // The birth date is kept twice, as the server's text and as a parsed date. The study date is
    // kept here as text only; StudiesListParser::parse adds its parsed form.
    study.patientDOB = DateService::getDateFromStudyListFormattedString(study.patientBirthDate);
    study.studyDate = text("study_date");
    study.referringPhysicianName = text("referring_physican_name"); // The server spells it so.
    study.modalities = Modality::parseModalities(text("modalities"));
    study.studyDescription = text("study_description");
}

// Study sets the real type of the records behind the common pointer, and MoveRequests::cplMove
// later tests for that type. It must be StudyInfo or derive from it, since readStudy fills only
// the members of StudyInfo.
template <class Study>
StudiesResponseData readPage(const Xml& answer)
{
    const Xml response = answer.child("response");
    StudiesResponseData page;
    page.status = response.child("status").text();
    page.message = response.child("message").text();
    page.currentPage = textToInt(response.child("page").text());
    page.totalItems = textToInt(response.child("total_results").text());
    // The new study goes into the list first and is then filled in place, through the reference
    // that emplace_back returns.
    for (const Xml& item : response.child("results").children("item"))
        readStudy(item, *page.studiesList.emplace_back(std::make_shared<Study>()));
    return page;
}

} // namespace

std::optional<QString> QRGroupParser::getErrors(const Xml& answer)
{
    return NetServiceRespondVerifier::getErrors(answer, "groups", "Data error.");
}

std::vector<QRGroupInfo> QRGroupParser::parse(const Xml& answer)
{
    return readNamed<QRGroupInfo>(answer.child("groups"), "group");
}

std::optional<QString> ServersListParser::getErrors(const Xml& answer)
{
    return NetServiceRespondVerifier::getErrors(answer, "servers", "Data error.");
}

std::vector<ServerInfo> ServersListParser::parse(const Xml& answer)
{
    return readNamed<ServerInfo>(answer.child("servers"), "server");
}

std::optional<QString> StudiesListParser::getErrors(const Xml& answer)
{
    return NetServiceRespondVerifier::getErrors(answer, "response", "Data error");
}

StudiesResponseData StudiesListParser::parse(const Xml& answer)
{
    StudiesResponseData page = readPage<FoundStudyInfo>(answer);
    for (const StudyPtr& study : page.studiesList)
        study->examDate = DateService::getDateFromStudyListFormattedString(study->studyDate);
    return page;
}

StudiesResponseData StudiesListParser::parseToSI(const Xml& answer)
{
    return readPage<StudyInfo>(answer);
}

// Unlike the others, it does not look for `request_error`.
std::optional<QString> MoveResponseParser::getErrors(const Xml& answer)
{
    // A refusal counts only when it has a text. With an empty one the answer is judged by whether
    // it has a "response".
    if (const QString refusal = answer.child("auth_error").attribute("error"); !refusal.isEmpty())
        return refusal;
    return answer.child("response") ? std::nullopt : std::optional<QString>("Data error");
}

QString MoveResponseParser::parse(const Xml& answer)
{
    return answer.child("response").child("message").text();
}

std::optional<QString> StatusReportParser::getErrors(const Xml& answer)
{
    return NetServiceRespondVerifier::getErrors(answer, "status_report", "Data error.");
}

StatusReportInfo StatusReportParser::parse(const Xml& answer)
{
    return parsePart(answer.child("status_report"));
}

// Takes the report element itself, not the answer around it, so a report that stands elsewhere can
// be read too. The values fill StatusReportInfo by position, and the count of transferred objects
// stays text.
StatusReportInfo StatusReportParser::parsePart(const Xml& report)
{
    return {report.child("status").text(), report.child("message").text(),
            report.child("transferred_objects").text()};
}

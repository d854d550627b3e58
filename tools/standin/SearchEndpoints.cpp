// The archives: query groups, their servers, the paged search, moves and the status report.
#include "Router.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace standin {
namespace {

struct Archive {
    const char* id;
    const char* name;
    const char* groupId;
};

// The group ids here must agree with those that groups() gives out, because servers() finds a
// group's archives by comparing them.
constexpr Archive ARCHIVES[] = {
    {"pacs", "Northfield PACS", "hospital"},
    {"vault", "Long-term archive", "hospital"},
    {"clinic", "Riverside Clinic", "clinics/east"},
};

Reply groups(Call&)
{
    return Reply::xml(
        element("groups", {},
                element("group", {{"id", "hospital"}, {"name", "Northfield Hospital"}}) +
                    element("group", {{"id", "clinics/east"}, {"name", "Outpatient clinics"}})));
}

// Lists the archives of the group named in the path, or all of them when the path names none.
Reply servers(Call& call)
{
    // A group id may itself hold a slash, which has to arrive encoded: "clinics%2Feast" passes and
    // is decoded below to "clinics/east", while a bare "clinics/east" is taken for a deeper,
    // unknown path.
    if (call.tail.contains('/'))
        return Reply::failure(404);
    const QString groupId = QUrl::fromPercentEncoding(call.tail.toUtf8());
    QString list;
    for (const Archive& archive : ARCHIVES) {
        if (groupId.isEmpty() || groupId == archive.groupId)
            list += element("server", {{"id", archive.id}, {"name", archive.name}});
    }
    return Reply::xml(element("servers", {}, list));
}

// Takes both "03/09/2024" and "2024/3/9". Text in neither form gives an invalid date.
QDate readDate(const QString& text)
{
    const QDate date = QDate::fromString(text, "MM/dd/yyyy");
    return date.isValid() ? date : QDate::fromString(text, "yyyy/M/d");
}

// "Al, Ma" finds "Alvarez, Maria"; a lone word may begin either name.
bool nameMatches(const QString& name, const QString& wanted)
{
    // Compares one part of the stored name, 0 for the family name and 1 for the given name, with
    // one part of the wanted text, ignoring case and the blanks around the wanted part.
    const auto begins = [&](int part, int wantedPart) {
        return name.section(", ", part, part)
            .startsWith(wanted.section(',', wantedPart, wantedPart).trimmed(), Qt::CaseInsensitive);
    };
    return wanted.contains(',') ? begins(0, 0) && begins(1, 1) : begins(0, 0) || begins(1, 0);
}

// Gives an empty name when the study's referrer has no account, so callers need no null check.
QString referrerOf(const Study& study, World& world)
{
    const Account* referrer = world.account(study.referrerId);
    return referrer ? referrer->listName() : QString();
}

// A study has to meet every criterion, and an empty one leaves its field open. Scheduled and demo
// studies are never found, whatever the query says.
bool matches(const Study& study, Call& call)
{
    const Request& query = call.request;
    const auto fits = [&](const char* name, const QString& value) {
        return query[name].isEmpty() || query[name] == value;
    };
    // The test is for presence, not content: "fromDate" replaces "studyDate" even when it is
    // empty. With "studyDate" alone both ends get the same value, so 03/09/2024 finds just the
    // studies of that day.
    const QString from = query[query.has("fromDate") ? "fromDate" : "studyDate"];
    const QString to = query[query.has("toDate") ? "toDate" : "studyDate"];
    const QDate day = study.when.date();
    return !study.isScheduled() && !study.demo &&
           (query["serverId"] == "all" || fits("serverId", study.archiveId)) &&
           fits("patientId", study.patient.id) && fits("accessionNumber", study.accessionNumber) &&
           fits("patientBD", study.patient.birthDate.toString("MM/dd/yyyy")) &&
           nameMatches(study.patient.name, query["patientName"]) &&
           nameMatches(referrerOf(study, call.world), query["refPhysName"]) &&
           (query["modalities"].isEmpty() ||
            query["modalities"].split('/').contains(study.modality)) &&
           (from.isEmpty() || (readDate(from) <= day && day <= readDate(to)));
}

QString item(const Study& study, World& world)
{
    return element(
        "item", {},
        leaf("server_id", study.archiveId) + leaf("accession_number", study.accessionNumber) +
            leaf("study_instance_uid", study.uid) + leaf("patient_id", study.patient.id) +
            leaf("patient_name", study.patient.name) +
            leaf("patient_birth_date", study.patient.birthDate.toString("MM-dd-yyyy")) +
            leaf("study_date", study.when.toString("MM-dd-yyyy")) +
            leaf("referring_physican_name", referrerOf(study, world)) +
            leaf("modalities", study.modality) + leaf("study_description", study.description));
}

// Serves both searches. With ownPatientsOnly, only studies that the caller referred are counted
// and listed.
Reply find(Call& call, bool ownPatientsOnly)
{
    // Missing, zero, negative or unreadable numbers become 1, which also keeps the division below
    // from dividing by zero.
    const int pageSize = std::max(call.request["itemsPerPage"].toInt(), 1);
    const int page = std::max(call.request["page"].toInt(), 1);
    int total = 0;
    QString items;
    for (const Study& study : call.world.studies) {
        if (!matches(study, call) || (ownPatientsOnly && study.referrerId != call.account->id))
            continue;
        // The count before the increment is the study's index among the matches. With 10 to a
        // page, indexes 0 to 9 give page 1 and index 10 gives page 2. The loop runs on past the
        // wanted page because the reply also states the total.
        if (total++ / pageSize + 1 == page)
            items += item(study, call.world);
    }
    Reply reply = Reply::xml(element(
        "response", {},
        leaf("status", "success") + leaf("message", QString("Studies found: %1").arg(total)) +
            leaf("page", QString::number(page)) + leaf("total_results", QString::number(total)) +
            element("results", {}, items)));
    reply.delay = 500;
    return reply;
}

// A null entry is a study that the archives lack. The request has one of three forms.
std::vector<Study*> studiesToMove(Call& call)
{
    // A missing or malformed variable parses to a null document, whose member reads as an empty
    // array. The loops below can therefore run without first asking which form was sent.
    const auto listIn = [&](const char* variable, const char* member) {
        return QJsonDocument::fromJson(call.request[variable].toUtf8())[member].toArray();
    };
    // A study counts only if it lies in the named archive; an empty id or "all" accepts any
    // archive.
    const auto onServer = [&](const QString& uid, const QString& serverId) {
        Study* study = call.world.studyByUid(uid);
        const bool anyServer = serverId.isEmpty() || serverId == "all";
        return study && (anyServer || study->archiveId == serverId) ? study : nullptr;
    };
    std::vector<Study*> studies;
    for (const QJsonValue entry : listIn("multiQR", "studyList"))
        studies.push_back(onServer(entry["studyUID"].toString(), entry["serverId"].toString()));
    // This form names a study by accession number, and the patient id has to agree as well, or the
    // entry becomes null.
    for (const QJsonValue entry : listIn("cplMove", "studies")) {
        Study* study = call.world.studyByAccession(entry["accessionNumber"].toString());
        studies.push_back(study && study->patient.id == entry["patientId"].toString() ? study
                                                                                      : nullptr);
    }
    for (const QString& uid : call.request["studyInstanceUIDs"].split('|', Qt::SkipEmptyParts))
        studies.push_back(onServer(uid, call.request["serverId"]));
    return studies;
}

// Makes the caller an owner of each named study and marks it as still being imported, which
// statusReport() then shows.
Reply move(Call& call)
{
    const std::vector<Study*> studies = studiesToMove(call);
    if (studies.empty())
        return Reply::failure(400, "No study is named");
    // All entries are checked before any study changes, so one unknown or scheduled study refuses
    // the whole request and leaves the world as it was. The null test has to come first, since the
    // other one reads the study.
    if (std::ranges::any_of(studies,
                            [](const Study* study) { return !study || study->isScheduled(); }))
        return Reply::authError("The archive does not hold this study.");
    for (Study* study : studies) {
        // A study the caller already owns is not imported anew. This also covers a study named
        // twice in one request.
        if (study->ownerIds.contains(call.account->id))
            continue;
        study->ownerIds << call.account->id;
        study->listsUntilImported = 1;
    }
    // Counts the entries of the request, so studies skipped above as already owned are included.
    const QString message = QString("Studies retrieved: %1.").arg(studies.size());
    Reply reply = Reply::xml(element("response", {}, leaf("message", message)));
    reply.delay = 1500;
    return reply;
}

Reply statusReport(Call& call)
{
    const Study* study = call.world.study(call.request["nid"]);
    if (!study)
        return Reply::requestError("Unknown study.");
    // Until the import is done, half the images are reported as transferred, rounded down: 5
    // images give 2, and 5 once it is done.
    const bool done = study->listsUntilImported == 0;
    std::size_t images = 0;
    for (const Series& series : study->series)
        images += series.images.size();
    return Reply::xml(
        element("status_report", {},
                leaf("status", done ? "success" : "in_progress") +
                    leaf("message", done ? "Transfer complete" : "Transferring") +
                    leaf("transferred_objects", QString::number(done ? images : images / 2))));
}

} // namespace

void addSearchEndpoints(Router& router)
{
    // needs() asks only that these fields are present. The client sends the ones it does not use
    // as empty text, which matches() reads as no restriction; the page and the dates may be left
    // out altogether.
    const QStringList queryFields{"patientId",       "patientName", "patientBD", "refPhysName",
                                  "accessionNumber", "modalities",  "serverId",  "itemsPerPage"};
    router.get("dicom-net/user-groups", groups);
    router.get("dicom-net/user-servers/*", servers);
    router.get("dicom-net/cfind", [](Call& call) { return find(call, false); }).needs(queryFields);
    router.get("dicom-net/mpl", [](Call& call) { return find(call, true); }).needs(queryFields);
    router.getOrPost("dicom-net/cmove", move);
    router.get("qr-status-report", statusReport).needs({"nid"});
}

} // namespace standin

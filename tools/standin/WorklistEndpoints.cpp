// The completed and scheduled patient lists, and the reviewed flag.
#include "Router.h"

#include <QJsonArray>
#include <QJsonObject>

namespace standin {
namespace {

// Errors travel in the same JSON shape as successes, told apart by the status text; `results` is
// then an empty array.
Reply envelope(const QString& status, const QString& message, const QJsonArray& results = {})
{
    Reply reply = Reply::json(
        {{"status", QJsonObject{{"status", status}, {"message", message}}}, {"results", results}});
    reply.delay = 250;
    return reply;
}

// Dates are formatted as text: the birth date month first, the service time on a twelve-hour
// clock, so 15:05 becomes "03:05 PM". Of the referrer's connect ids only the first is given.
QJsonObject rowOf(const Study& study, const Account& referrer)
{
    return {{"AccessionNumber", study.accessionNumber},
            {"AppointmentStatus", study.isScheduled() ? "Scheduled" : "Completed"},
            {"DateOfBirth", study.patient.birthDate.toString("MM/dd/yyyy")},
            {"DateOfService", study.when.toString("yyyy-MM-dd hh:mm AP")},
            {"ExamDescription", study.description},
            {"Facility", study.facility},
            {"GroupName", referrer.company},
            {"Modality", study.modality},
            {"Patient", study.patient.name},
            {"PatientId", study.patient.id},
            {"Referral", referrer.listName()},
            {"ConnectId", referrer.connectIds.section(',', 0, 0)},
            {"Reviewed", study.reviewed}};
}

Reply listOf(Call& call, bool scheduled, const std::function<bool(const Account&)>& isWanted)
{
    // A key that is not in the map yields 0, which therefore marks an unknown range.
    const int days =
        QMap<QString, int>{{"24h", 1}, {"7d", 7}, {"30d", 30}}.value(call.request["dateRange"]);
    if (days == 0)
        return envelope("error", "Unknown date range.");
    QJsonArray rows;
    for (const Study& study : call.world.studies) {
        const Account* referrer = call.world.account(study.referrerId);
        // The distance counts in both directions, so one test serves past and future exams: "7d"
        // allows 604800 seconds either side of now.
        const bool inRange = std::abs(study.when.secsTo(call.world.now)) <= days * 86400;
        // The order matters: the referrer must be known to exist before it is dereferenced, and
        // isWanted sees only referrers with connect ids.
        if (study.isScheduled() == scheduled && inRange && referrer &&
            !referrer->connectIds.isEmpty() && isWanted(*referrer))
            rows << rowOf(study, *referrer);
    }
    return envelope("success", "", rows);
}

Reply patientList(Call& call)
{
    const QString type = call.request["type"];
    if (type != "cpl" && type != "spl")
        return envelope("error", "Unknown list type.");
    const Account& user = *call.account;
    // The group list needs connect ids of one's own; without them the request falls back to the
    // user's own referrals, and listOf then leaves those out too, so the list is empty.
    const bool group = call.request["group"] == "true" && !user.connectIds.isEmpty();
    return listOf(call, type == "spl", [&](const Account& referrer) {
        return group ? referrer.company == user.company : referrer.id == user.id;
    });
}

Reply scheduleByConnectIds(Call& call)
{
    const QStringList ids = call.request["connectId"].split(',');
    return listOf(call, true, [&](const Account& referrer) {
        // Only a referrer's first id is compared. For connect ids "12,34", a request for "12"
        // finds the studies and one for "34" does not.
        return ids.contains(referrer.connectIds.section(',', 0, 0));
    });
}

Reply review(Call& call)
{
    Study* study = call.world.studyByAccession(call.request["accessionNumber"]);
    if (!study)
        return envelope("error", "Unknown accession number.");
    // "1" sets the flag and any other value clears it. A request with sftpExport alone succeeds
    // and leaves the study as it was.
    if (call.request.has("reviewed"))
        study->reviewed = call.request["reviewed"] == "1";
    else if (!call.request.has("sftpExport"))
        return envelope("error", "Nothing to change.");
    return envelope("success", "");
}

} // namespace

void addWorklistEndpoints(Router& router)
{
    router.post("plist/json", patientList).needs({"dateRange", "type", "group"});
    router.post("spl/json", scheduleByConnectIds).needs({"dateRange", "connectId"});
    // The other two parameters are not listed here because either one will do; review checks for
    // them itself.
    router.get("reviews/study", review).needs({"accessionNumber"});
}

} // namespace standin

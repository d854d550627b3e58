// Radiology and pathology reports in their structured and their HTML form, and the fax service.
#include "ReportEndpoints.h"

#include "Router.h"

#include <QRegularExpression>

namespace standin {

namespace {

// One canned report. The exam is a prefix of the study's description, and the other texts go into
// the HTML as they are, which lets findings close one paragraph and open the next.
struct Wording {
    const char* exam;
    const char* technique;
    const char* findings;
    const char* impression;
};

// The first entry with which the description begins.
constexpr Wording WORDINGS[] = {
    {"CT Chest with contrast",
     "Helical CT of the chest after 80 mL of intravenous contrast, with coronal and sagittal "
     "reformations.",
     "There is a solid, smoothly marginated nodule of 10 mm in the right lung, which measured 7 mm "
     "on the prior exam. No consolidation, effusion or pneumothorax.</p><p>The heart is normal in "
     "size. No mediastinal, hilar or axillary lymphadenopathy. The visible upper abdomen and the "
     "bones are unremarkable.",
     "Enlarging 10 mm nodule in the right lung. Tissue sampling is recommended."},
    {"CT Chest", "Helical CT of the chest without contrast.",
     "There is a solid nodule of 7 mm in the right lung. The lungs are otherwise clear. No "
     "effusion "
     "or lymphadenopathy.",
     "7 mm nodule in the right lung. Follow-up CT in six months is recommended."},
    {"CR", "Frontal and lateral radiographs.",
     "The lungs are clear. The heart and the mediastinum are normal in size and contour.",
     "No acute cardiopulmonary disease."},
    {"MR Thoracic", "Multiplanar T1- and T2-weighted sequences without contrast.",
     "Alignment and vertebral body heights are preserved. The cord has normal signal. Mild disc "
     "desiccation without stenosis.",
     "Mild degenerative change. No cord compression."},
    {"", "Routine protocol.",
     "The examined organs are normal in size and appearance. No mass or free fluid.",
     "Unremarkable exam."},
};

// Inserts the text as HTML, so a caller with plain text has to escape it first, as bodyOf does
// with the description.
QString paragraph(const QString& heading, const QString& text)
{
    return "<p><b>" + heading + ":</b> " + text + "</p>";
}

QString bodyOf(const Study& study, bool isPathology)
{
    // The pathology text is the same for any study; report lets only studies with
    // hasPathologyReport get this far.
    if (isPathology) {
        return paragraph("SPECIMEN", "Right lung nodule, CT-guided core biopsy.") +
               paragraph("MICROSCOPY", "Mature cartilage and fat with clefts of bland respiratory "
                                       "epithelium. No atypia.") +
               paragraph("IMPRESSION", "Pulmonary hamartoma. Negative for malignancy.") +
               "<p>Electronically signed by: Anika Rao, MD</p>";
    }
    // Order decides: "CT Chest with contrast" has to stand before "CT Chest", which is also a
    // prefix of it. The last entry has an empty prefix that fits every description, so the search
    // finds something and may be dereferenced. "CT Abdomen", for example, falls through to it.
    const Wording& wording = *std::ranges::find_if(
        WORDINGS, [&](const Wording& entry) { return study.description.startsWith(entry.exam); });
    return paragraph("EXAM", study.description.toHtmlEscaped()) +
           paragraph("TECHNIQUE", wording.technique) + paragraph("FINDINGS", wording.findings) +
           paragraph("IMPRESSION", wording.impression) +
           "<p>Electronically signed by: Martin Keller, MD</p>";
}

// By character code, not as UTF-8.
QString escape(const QString& text)
{
    QString escaped;
    for (const QChar character : text) {
        const int code = character.unicode();
        // The limit of 128 is needed because isLetterOrNumber also accepts letters such as é. That
        // one has code 233 and becomes %E9, "<" becomes %3C, and a character from 256 up takes the
        // long form, as %u0160 for Š. A character outside the basic plane is two QChars and gives
        // two such groups.
        if (code < 128 && character.isLetterOrNumber())
            escaped += character;
        else
            escaped += QString::asprintf(code < 256 ? "%%%02X" : "%%u%04X", code);
    }
    return escaped;
}

// The structured form. The body's HTML travels as text in report_content: after escape it holds
// only ASCII letters, digits and percent signs, so none of its markup can be taken for XML. A
// referrer without an account leaves the name empty.
QString fieldsOf(const Study& study, World& world, const QString& body)
{
    const Account* referrer = world.account(study.referrerId);
    return element(
        "fields", {},
        leaf("patient_name", study.patient.name) + leaf("accession_number", study.accessionNumber) +
            leaf("patient_id", study.patient.id) +
            leaf("patient_dob", study.patient.birthDate.toString("MM/dd/yyyy")) +
            leaf("modality", study.modality) +
            leaf("date_of_service", study.when.toString("MM/dd/yyyy")) +
            leaf("referring_physician_name", referrer ? referrer->listName() : QString()) +
            leaf("referrer_street", "48 Orchard Lane") + leaf("referrer_city", "Northfield") +
            leaf("referrer_zip", "55057") + leaf("referrer_phone", "(555) 010-4410") +
            leaf("office_name", "Northfield Imaging") + leaf("office_street", "200 Mill Street") +
            leaf("office_city", "Northfield") + leaf("office_zip", "55057") +
            leaf("office_phone", "(555) 010-2000") + leaf("office_fax", "(555) 010-2001") +
            leaf("report_content", escape(body)));
}

// The HTML form, shared by report and medicalReport: a header with the patient's data, followed by
// the body.
QString pageOf(const Study& study, const QString& body)
{
    return "<p><b>PATIENT NAME:</b> " + study.patient.name.toHtmlEscaped() +
           "<br><b>PATIENT ID:</b> " + study.patient.id + "<br><b>ACCESSION#:</b> " +
           study.accessionNumber + "<br><b>DATE OF SERVICE:</b> " +
           study.when.toString("MM/dd/yyyy") + "</p>" + body;
}

// The archives are open to every physician; only a share can withhold a report.
bool isReadable(const Study* study, const Account& account)
{
    // False for a null study, so callers can pass the result of a lookup straight in and
    // dereference it once this returns true. Any ownership other than "shared" passes without a
    // look at the rights.
    return study && (study->ownershipFor(account) != "shared" ||
                     study->rightsFor(account).contains("report"));
}

// Common end of both lookups. The study may be null; a missing and a withheld report get the same
// message, so the client cannot tell them apart.
Reply report(Call& call, const Study* study)
{
    if (!isReadable(study, *call.account))
        return Reply::xml(element("error", {{"message", "The report was not found."}}));
    const bool isPathology = call.request["type"] == "lab";
    // Pathology is served to POST alone, although the route by node id accepts GET as well.
    if (isPathology && call.request.method != "POST")
        return Reply::failure(405);
    // An empty report element means that the exam is known but has no report yet, unlike the error
    // above. The scheduled test matters for pathology too: a planned contrast CT already has the
    // description that hasPathologyReport looks for.
    if (study->isScheduled() || (isPathology && !hasPathologyReport(*study)))
        return Reply::xml(element("report", {}));

    const QString body = bodyOf(*study, isPathology);
    Reply reply = Reply::xml(call.request["format"] == "xml"
                                 ? element("report", {}, fieldsOf(*study, call.world, body))
                                 : leaf("report", pageOf(*study, body)));
    // Only a report with content is held back; errors and empty reports go out at once.
    reply.delay = 250;
    return reply;
}

Reply reportByNodeId(Call& call)
{
    // The id comes from the variable nid or from the path: a tail of "/1001" looks up 1001, while
    // a tail without the leading slash is a 404.
    if (call.tail.isEmpty())
        return report(call, call.world.study(call.request["nid"]));
    return call.tail.startsWith('/') ? report(call, call.world.study(call.tail.mid(1)))
                                     : Reply::failure(404);
}

Reply reportByAccession(Call& call)
{
    // A pathology request carries its accession number in the variable nid. The lookup is by
    // accession in both cases.
    const char* variable = call.request["type"] == "lab" ? "nid" : "accessionNumber";
    return report(call, call.world.studyByAccession(call.request[variable]));
}

// The radiology report as a bare HTML page, with a 404 where report would answer with an error
// element.
Reply medicalReport(Call& call)
{
    const Study* study = call.world.study(call.tail);
    return isReadable(study, *call.account) ? Reply::html(pageOf(*study, bodyOf(*study, false)))
                                            : Reply::failure(404);
}

Reply fax(Call& call)
{
    const QString number = call.request["rfax"];
    const Study* study = call.world.studyByAccession(call.request["accessionNumber"]);
    // The right to fax and to read is settled before the number is looked at, so a refused caller
    // learns nothing about the number.
    if (!call.account->fax || !isReadable(study, *call.account))
        return Reply::requestError("You may not fax this report.");
    // One digit anywhere is enough: "ext. 5" passes, "none" does not.
    if (!number.contains(QRegularExpression("[0-9]")))
        return Reply::requestError("This is not a fax number.");
    // Nothing is sent anywhere; the confirmation is all that happens.
    Reply reply = Reply::xml(
        element("request_success", {{"message", "The report has been faxed to " + number + '.'}}));
    reply.delay = 800;
    return reply;
}

} // namespace

// The handlers dereference call.account, so they need a signed-in caller; none of these routes is
// marked open.
void addReportEndpoints(Router& router)
{
    router.getOrPost("study/hl7-report/*", reportByNodeId);
    router.post("study/hl7-report-acc", reportByAccession);
    router.get("study/hl7-report-fax", fax).needs({"accessionNumber", "rfax", "type"});
    router.get("study/medical-report/*", medicalReport);
}

} // namespace standin

/*
 * Turns the report service's answers into an error text, a filled record, an HTML string or a
 * success message. A report comes either as "fields" elements, which getReportData copies into a
 * ReportData, or as HTML text, which getHTMLFormatedReport hands on unchanged. Masking works on
 * the raw text of an answer, so anonymizeAnswer has to run before that text becomes an Xml. The
 * error checks work on the Xml and come before the readers. No state is kept between calls.
 */
#include "services/parsers/reports/ReportParsers.h"

#include "records/reports/ReportData.h"
#include "services/net/NetServiceRespondVerifier.h"

#include <QRegularExpression>

namespace {

constexpr Word IMPRESSION{"impression:"};
constexpr Word UNAVAILABLE{
    "This report is currently unavailable. To review the images click on \"View Images\""};

// Pairs the name of an element with the member that takes its text, so that readFields can copy
// them in one loop. Only members of type Personal fit in.
constexpr std::pair<const char*, ReportData::Personal ReportData::*> PERSONAL_FIELDS[] = {
    {"patient_name", &ReportData::patName},
    {"accession_number", &ReportData::accNumber},
    {"patient_id", &ReportData::patId},
    {"patient_dob", &ReportData::patDOB},
    {"date_of_service", &ReportData::dateOfService},
    {"referring_physician_name", &ReportData::refPhysName},
    {"referrer_street", &ReportData::refStreet},
    {"referrer_city", &ReportData::refCity},
    {"referrer_zip", &ReportData::refZip},
    {"referrer_phone", &ReportData::refPhone},
    {"office_name", &ReportData::officeName},
    {"office_street", &ReportData::officeStreet},
    {"office_city", &ReportData::officeCity},
    {"office_zip", &ReportData::officeZip},
    {"office_phone", &ReportData::officePhone},
    {"office_fax", &ReportData::officeFax},
};

constexpr std::pair<const char*, const char*> MASKED_LABELS[] = {
    {"PATIENT NAME:", "Demo, Patient"},
    {"PATIENT PHONE#:", "(***)***-****"},
    {"ACCESSION#:", "******"},
    {"PATIENT ID:", "******"},
    {"MRN:", "******"},
};

// The server escapes character codes, not the bytes of UTF-8.
QString unescape(const QString& text)
{
    // The group "(?|" numbers its captures alike in both branches, so capture 1 holds the digits
    // of either form: "%41" gives "A" and "%u0416" gives the one character U+0416. A "%" without
    // enough hex digits does not match and stays in the text.
    static const QRegularExpression escape("%(?|([0-9A-Fa-f]{2})|u([0-9A-Fa-f]{4}))");
    QString plain;
    qsizetype position = 0;
    for (const QRegularExpressionMatch& match : escape.globalMatch(text)) {
        plain += QStringView(text).mid(position, match.capturedStart() - position);
        plain += QChar(match.capturedView(1).toUShort(nullptr, 16));
        position = match.capturedEnd();
    }
    return plain + text.mid(position);
}

void readFields(const Xml& fields, ReportData& report)
{
    for (const auto& [name, field] : PERSONAL_FIELDS)
        report.*field = fields.child(name).text();
    report.modality = fields.child("modality").text();

    const QString html = report.htmlReportContent = unescape(fields.child("report_content").text());
    // The heading itself goes into neither part: "Clear. IMPRESSION: Normal" is split into "Clear.
    // " and " Normal". Without the heading the whole text is the content and no impression is set.
    const qsizetype split = html.indexOf(IMPRESSION, 0, Qt::CaseInsensitive);
    report.setReportContent(split < 0 ? html : html.left(split));
    if (split >= 0)
        report.setReportImpressionContent(html.mid(split + IMPRESSION.size()));
}

// The value stands between an escaped closing tag, which holds two ";", and the next entity.
void anonymizeReportData(QString& text, const QString& label, const QString& replacement)
{
    // In "MRN:&lt;/b&gt;123&lt;br" the two steps stop at the ";" of "&gt;", and "123" up to the
    // next "&" is replaced. If the label or one of these marks is absent, the text stays as it
    // was.
    qsizetype at = text.indexOf(label);
    for (int entity = 0; entity < 2 && at >= 0; ++entity)
        at = text.indexOf(';', at + 1);
    if (at < 0)
        return;
    if (const qsizetype end = text.indexOf('&', at); end >= 0)
        text.replace(at + 1, end - at - 1, replacement);
}

} // namespace

std::optional<QString> HL7ReportParser::getErrors(const Xml& answer)
{
    // An absent error becomes an empty text here, so that both sources pass the same test and the
    // first one with a text wins.
    for (const QString& error : {NetServiceRespondVerifier::getErrors(answer).value_or(QString()),
                                 answer.child("error").attribute("message")}) {
        if (!error.isEmpty())
            return error;
    }
    const Xml report = answer.child("report");
    // The structured form has children and the HTML form has text, so only a report with neither
    // counts as unavailable.
    if (report.children().empty() && report.text().isEmpty())
        return UNAVAILABLE;
    return std::nullopt;
}

std::shared_ptr<ReportData> HL7ReportParser::getReportData(const Xml& answer)
{
    auto data = std::make_shared<ReportData>();
    for (const Xml& report : answer.children("report")) {
        // Each "fields" element writes to the same record, so a later one overwrites the listed
        // members set by an earlier one. Without such an element the record comes back unfilled,
        // not null.
        for (const Xml& fields : report.children("fields"))
            readFields(fields, *data);
    }
    return data;
}

QString HL7ReportParser::getHTMLFormatedReport(const Xml& answer)
{
    return answer.child("report").text();
}

QString HL7ReportParser::anonymizeAnswer(QString text)
{
    for (const auto& [label, replacement] : MASKED_LABELS)
        anonymizeReportData(text, label, replacement);
    return text;
}

std::optional<QString> FaxReportParser::getErrors(const Xml& answer)
{
    return NetServiceRespondVerifier::getErrors(answer, "request_success", "Data Error");
}

QString FaxReportParser::getSuccessMessage(const Xml& answer)
{
    return answer.child("request_success").attribute("message");
}

/*
 * Checks how answers of the report and fax services are turned into an error text or into report
 * data, without any screen. Tables of input and expected output drive most tests, so a new case is
 * usually a new row. The later tests cover masking, which happens in two places: in the getters of
 * the report data, and directly in the text of an HTML answer.
 */
#include "services/parsers/reports/ReportParsers.h"
#include "records/reports/ReportData.h"
#include "support/Values.h"
#include "support/Wait.h"

namespace {

// The content is escaped so that its tags pass through the XML as text; unescaped they would
// become elements of the answer.
std::shared_ptr<ReportData> read(const QString& content)
{
    return HL7ReportParser::getReportData(
        answer("<report><fields><patient_name>Ito, Hana</patient_name><modality>US"
               "</modality><office_fax>77</office_fax><report_content>" +
               content.toHtmlEscaped() + "</report_content></fields></report>"));
}

} // namespace

TEST(ReportParsers, FindTheErrorOfAnAnswer)
{
    const QString unavailable =
        "This report is currently unavailable. To review the images click on \"View Images\"";
    // The two parsers differ in what counts as success: a report needs content, a fax needs
    // request_success. A request_error message goes before an error message. An empty auth_error
    // still hides the request_error behind it, which leaves the general text.
    const struct {
        QString children, report, fax;
    } answers[] = {
        {"<report><fields/></report><request_success/>", "", ""},
        {"<report>text</report>", "", "Data Error"},
        {"", unavailable, "Data Error"},
        {"<report/>", unavailable, "Data Error"},
        {"<error/>", unavailable, "Data Error"},
        {"<error message=''/><report>text</report>", "", "Data Error"},
        {"<error message='Sealed'/><report>text</report>", "Sealed", "Data Error"},
        {"<request_error message='No'/><error message='Sealed'/><request_success/>", "No", "No"},
        {"<auth_error error=''/><request_error message='No'/>", unavailable, "Data Error"},
    };
    for (const auto& [children, report, fax] : answers) {
        const Xml reply = answer(children);
        EXPECT_EQ(HL7ReportParser::getErrors(reply).value_or(""), report) << qPrintable(children);
        EXPECT_EQ(FaxReportParser::getErrors(reply).value_or(""), fax) << qPrintable(children);
    }
}

TEST(ReportParsers, DecodeByCharacterCodeAndSplitAtTheFirstImpression)
{
    // Each code gives one character, so %C3%A9 becomes two and not one é. Decoding runs once:
    // %2541 ends as %41. A plus sign and incomplete codes such as %G1 stay as they are. The
    // heading is sought after decoding, in any case, and belongs to neither part.
    const struct {
        QString content, body, impression;
    } reports[] = {
        {"%3Cb%3e%u00E9%E9 a+b 5% %G1 %u12 %2541", "<b>éé a+b 5% %G1 %u12 %41", ""},
        {"%C3%A9", "Ã©", ""},
        {"IMPRESSION: clear", "", " clear"},
        {"<b>x Impression%3A</b>one impression: two", "<b>x ", "</b>one impression: two"},
    };
    for (const auto& [content, body, impression] : reports) {
        EXPECT_EQ(read(content)->reportContent(), body);
        EXPECT_EQ(read(content)->reportImpressionContent(), impression);
    }
}

TEST(ReportData, MasksParticularsAndSignaturesUntilTheFlagIsCleared)
{
    const auto report = read("Ms Ito. impression: Signed By: Dr. K</p>");
    report->setAnonymized(true);
    EXPECT_EQ(report->patName(), "Demo, Patient");
    EXPECT_EQ(report->refPhysName(), "Demo, Physician");
    EXPECT_EQ(report->officeFax(), "******");
    EXPECT_EQ(report->modality, "US");
    EXPECT_EQ(report->reportContent(), "Ms Ito. ");
    EXPECT_EQ(report->reportImpressionContent(), " Signed By: ****** </p>");

    // The mask runs from the label to the next br or p tag, or to the end of the text. Other angle
    // brackets do not stop it, so "K <2 days> <h1>y" vanishes whole.
    const std::pair<QString, QString> signatures[] = {
        {"signed by: K, today", "signed by: ******"},
        {"SIGNED BY: Dr. Keller-Andersson<br>signed by:R<p>x",
         "SIGNED BY: ****** <br>signed by: ****** <p>x"},
        {"signed by: K <2 days> <h1>y</p>z", "signed by: ****** </p>z"},
        {"signed by: K <>", "signed by: ******"},
    };
    for (const auto& [text, masked] : signatures) {
        report->setReportContent(text);
        EXPECT_EQ(report->reportContent(), masked);
    }

    // Masking happens on reading, so clearing the flag brings the stored values back.
    report->setAnonymized(false);
    EXPECT_EQ(report->patName(), "Ito, Hana");
    EXPECT_EQ(report->officeFax(), "77");
    EXPECT_EQ(report->reportImpressionContent(), " Signed By: Dr. K</p>");
}

TEST(ReportParsers, MaskTheFirstValueOfEachLabelInAnHtmlAnswer)
{
    // A value is masked only if its label is in capitals, is followed by the expected separator,
    // and the value ends at an ampersand. The last three rows each miss one of these and stay
    // unchanged.
    const std::pair<QString, QString> answers[] = {
        {"MRN:&lt;/b&gt; 12 &lt;br&gt;MRN:&lt;/b&gt;12&lt;",
         "MRN:&lt;/b&gt;******&lt;br&gt;MRN:&lt;/b&gt;12&lt;"},
        {"PATIENT PHONE#:;;555&ACCESSION#:;;&",
         "PATIENT PHONE#:;;(***)***-****&ACCESSION#:;;******&"},
        {"mrn:;;12&", "mrn:;;12&"},
        {"MRN:;12&", "MRN:;12&"},
        {"MRN:;;12", "MRN:;;12"},
    };
    for (const auto& [text, masked] : answers)
        EXPECT_EQ(HL7ReportParser::anonymizeAnswer(text), masked);
}

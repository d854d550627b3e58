/*
 * Shows a study's radiology or pathology report under a letterhead and two blocks about people,
 * and works out how to ask for it. setReportViewData takes the data and follows its study; refusal
 * says why a report may not be read, request builds the query, keepAnswer parses the reply into
 * the shared data, and updateReportDataInView copies it into the labels. The others rely on source
 * for how the study is identified and on slot for which of its two reports is meant.
 */
#include "views/reports/ReportPanel.h"

#include "platform/device/Runtime.h"
#include "platform/ui/HtmlDisplay.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Theme.h"
#include "records/reports/ReportData.h"
#include "records/reports/ReportViewData.h"
#include "records/search/FoundStudyInfo.h"
#include "services/parsers/reports/ReportParsers.h"

#include <QUrl>

namespace {

constexpr int WIDE_PANEL = 900;
constexpr int TWO_COLUMN_PANEL = 500;
constexpr int LINE_GAP = 2;

// The field is a template argument because span takes a plain function pointer, which has no room
// for a captured member pointer.
template <ReportData::Personal ReportData::*field>
QString valueOf(const ReportData& report)
{
    return (report.*field)();
}

QString officeAddress(const ReportData& report)
{
    return QStringList{report.officeStreet(), report.officeCity(), report.officeZip()}.join(", ");
}

QString referrerAddress(const ReportData& report)
{
    return QStringList{report.refStreet(), report.refCity(), report.refZip()}.join(", ");
}

QWidget* captioned(const QString& caption, Label* value)
{
    return row({cell(new Label(caption, Label::Muted)).alignY(Align::Start), grow(value)})
        ->gap(dp(Theme::SPACE_S));
}

Box* block(const QString& name, const Widgets& lines)
{
    return column(lines)->gap(dp(LINE_GAP))->named(name);
}

Box* asCard(Box* box)
{
    return box->padding(dp(Theme::SPACE_M))->background(Theme::SURFACE, dp(Theme::RADIUS));
}

void showParagraphs(HtmlDisplay& display, const QString& html)
{
    display.setHtml(html);
    display.removeEmptyParagraphs();
}

} // namespace

ReportPanel::ReportPanel()
    : _reportLogoImage(new Picture), _reportContentText(makeText("reportContentText")),
      _reportImpressionText(makeText("reportImpressionText")),
      _impressionCard(asCard(column({_reportImpressionText})))
{
    setPage(column({makeHeader(), _reportContentText, _impressionCard})->gap(dp(Theme::SPACE_L)));
}

// Each label is stored with the function that reads its value, so updateReportDataInView fills the
// header in one loop and a new header line needs no code there.
Label* ReportPanel::span(const QString& name, QString (*value)(const ReportData&))
{
    auto* label = new Label({}, Label::Small, Overflow::Wrap);
    label->setObjectName(name);
    _spans.emplace_back(label, value);
    return label;
}

QWidget* ReportPanel::makeHeader()
{
    using R = ReportData;
    Box* office = block(
        "officeInfoText",
        {span("officeLocSpan", officeAddress)->setColor(Theme::MUTED),
         captioned("Phone",
                   span("officePhoneSpan", valueOf<&R::officePhone>)->setColor(Theme::MUTED)),
         captioned("Fax", span("officeFaxSpan", valueOf<&R::officeFax>)->setColor(Theme::MUTED))});
    Box* patient =
        block("patientInfoText",
              {new Label("Patient", Label::Caption),
               span("patNameSpan", valueOf<&R::patName>)->setTextStyle(Label::Title),
               captioned("Patient ID", span("patIdSpan", valueOf<&R::patId>)),
               captioned("Date of birth", span("patDOBSpan", valueOf<&R::patDOB>)),
               captioned("Date of service", span("patDOFSpan", valueOf<&R::dateOfService>))});
    Box* referrer =
        block("refPhysInfoText",
              {new Label("Referring physician", Label::Caption),
               span("refPhysNameSpan", valueOf<&R::refPhysName>)->setTextStyle(Label::Body),
               span("refPhysAddrSpan", referrerAddress),
               captioned("Phone", span("refPhysPhoneSpan", valueOf<&R::refPhone>))});

    _reportLogoImage->setObjectName("reportLogoImage");
    _letterhead = grid(1, {cell(_reportLogoImage).align(Align::Start, Align::Center), office})
                      ->gap(dp(Theme::SPACE_S));
    _people = asCard(grid(1, {patient, referrer})->gap(dp(Theme::SPACE_M)));
    return column({_letterhead, _people})->gap(dp(Theme::SPACE_M));
}

bool ReportPanel::minimize() const
{
    return width() < dp(WIDE_PANEL);
}

void ReportPanel::resizeEvent(QResizeEvent* event)
{
    ReportReader::resizeEvent(event);
    // The blocks stand side by side from 500 dp on, while the wider gap starts at 900 dp: a panel
    // 700 dp wide has two columns and the narrow gap.
    const int blocksAbreast = width() < dp(TWO_COLUMN_PANEL) ? 1 : 2;
    _letterhead->columns(blocksAbreast);
    _people->columns(blocksAbreast);
    _people->gap(dp(minimize() ? Theme::SPACE_M : Theme::SPACE_L));
}

void ReportPanel::setReportLogo(const Art& logo)
{
    _reportLogoImage->setArt(logo);
}

void ReportPanel::setReportViewData(ReportViewPtr data)
{
    if (data == _data)
        return;
    _data = std::move(data);
    _studyReplaced = _data ? _data->study.onChange([this] { followStudy(); }) : Subscription();
    _mayRead = mayReadReport();
    updateContentType();
}

// The rights come with the library's copy of the study, which may arrive after the report.
void ReportPanel::followStudy()
{
    // exchange stores the new right and returns the old one, so updateContentType runs only if the
    // right has changed.
    if (std::exchange(_mayRead, mayReadReport()) != mayReadReport())
        updateContentType();
}

StudyPtr ReportPanel::study() const
{
    return _data ? _data->study.get() : nullptr;
}

// Rights count as known for a moved library study, even if its content list is empty, and for a
// study that lists some content. A found study with an empty list may therefore be read, while a
// moved library study with an empty list may not. Without a study the answer is no.
bool ReportPanel::mayReadReport() const
{
    const StudyPtr shown = study();
    if (!shown)
        return false;
    const bool isFromLibrary = shown->wasMoved && !dynamic_cast<FoundStudyInfo*>(shown.get());
    const bool rightsAreKnown = isFromLibrary || !shown->content.isEmpty();
    return !rightsAreKnown || shown->content.contains(StudyContentType::REPORT);
}

QString ReportPanel::refusal() const
{
    if (!study())
        return "Report data is not defined";
    return mayReadReport() ? QString() : NO_PERMISSION;
}

QString ReportPanel::accessionNumber() const
{
    return study() ? study()->accessionNumber.get() : QString();
}

// Needs a study, since it reads the node id at once. The identifier and the address are chosen
// together, as each address goes with its own kind of number.
ReportPanel::Source ReportPanel::source() const
{
    if (dynamic_cast<FoundStudyInfo*>(study().get()) || study()->nodeID.isEmpty())
        return {true, accessionNumber(), reportURLByAccNum};
    return {false, study()->nodeID, reportURLByID};
}

// Gives either the request or a text that says why there is none. Both addresses must be set,
// though only one is used. Pathology is tested first, because it sends "nid" even for a study
// known by accession number; for radiology such a study sends "accessionNumber".
std::variant<ReportReader::Request, QString> ReportPanel::request() const
{
    if (reportURLByID.isEmpty() || reportURLByAccNum.isEmpty())
        return QString(NO_ADDRESS);
    const auto [byAccessionNumber, identifier, address] = source();
    if (identifier.isEmpty())
        return QString("Error: unknown study unique identifier.");

    using namespace URLRequestMethod;
    // For pathology the server takes an accession number as "nid" too.
    if (showsPathology())
        return Request{POST, address, {{"nid", identifier}, {"type", "lab"}, {"format", "xml"}}};
    if (byAccessionNumber)
        return Request{POST, address, {{"accessionNumber", identifier}, {"format", "xml"}}};
    return Request{GET, address, {{"nid", identifier}, {"format", "xml"}}};
}

// Returns a reference into the shared data, so keepAnswer can write through it, and each kind of
// report stays there while the other is shown. Needs _data.
std::shared_ptr<ReportData>& ReportPanel::slot() const
{
    return showsPathology() ? _data->pathologyReport : _data->radiologyReport;
}

void ReportPanel::keepAnswer(const Xml& answer)
{
    slot() = HL7ReportParser::getReportData(answer);
    slot()->setAnonymized(isDemo);
}

bool ReportPanel::updateReportDataInView()
{
    const std::shared_ptr<ReportData> report = slot();
    if (!report)
        return false;
    for (const auto& [label, value] : _spans)
        label->setText(value(*report));
    showParagraphs(*_reportContentText, report->reportContent());
    const QString& impression = report->reportImpressionContent();
    // The heading is added only to an impression that has text; an empty one clears the display.
    showParagraphs(*_reportImpressionText,
                   impression.isEmpty() ? QString() : "<p><b>IMPRESSION:</b></p>" + impression);
    _impressionCard->setVisible(!impression.isEmpty());
    return true;
}

void ReportPanel::downloadReportAsPDF() const
{
    // This check also covers a missing study, which source needs.
    if (!mayReadReport())
        return;
    FormVariables variables;
    QString address = exportURL;
    // The export address takes the accession number as "n". Other content goes to the study's own
    // report address, with the query of the pathology request but "pdf" in place of "xml".
    if (contentType() == ContentType::REPORT) {
        variables.set("n", accessionNumber());
    } else {
        address = source().address;
        variables.set("nid", source().identifier);
        variables.set("type", "lab");
        variables.set("format", "pdf");
    }
    const QUrl url(variables.appendedTo(address));
    if (url.scheme() == "http" || url.scheme() == "https")
        Runtime::current().openInBrowser(url);
}

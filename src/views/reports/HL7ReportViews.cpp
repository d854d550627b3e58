/*
 * Shows a study's radiology or pathology report and lets the user switch between them. The view
 * handles buttons and events, while HL7ReportReader turns the source into a request, or into a
 * message when one cannot be made, and keeps one formatted report per content type. Both the
 * reader's state changes and a new source refresh the buttons. Set the source before creation
 * completes, because the reader is started then.
 */
#include "views/reports/HL7ReportViews.h"

#include "platform/ui/ActionBar.h"
#include "platform/ui/HtmlDisplay.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/library/StudyInfo.h"
#include "services/parsers/reports/ReportParsers.h"
#include "views/reports/ReportReader.h"

/// Keeps the two reports for as long as the screen lives.
class HL7ReportReader : public ReportReader {
public:
    HL7ReportReader() : logo(new Picture), _text(makeText("reportRichEditableText"))
    {
        setPage(column({cell(logo).alignX(Align::Start), _text})->gap(dp(Theme::SPACE_M)));
    }

    HL7ReportSource source;
    Picture* const logo;

private:
    QString refusal() const override
    {
        // Only a moved study whose contents lack a report is refused; no study, or one not moved,
        // brings no refusal.
        const StudyPtr& study = source.studyInfo;
        const bool isDenied =
            study && study->wasMoved && !study->content.contains(StudyContentType::REPORT);
        return isDenied ? NO_PERMISSION : QString();
    }

    std::variant<Request, QString> request() const override
    {
        using namespace URLRequestMethod;
        const QString& address = source.hl7reportAddress;
        const QString& number = source.studyUniqueNumber;
        // A missing address or number yields a text in place of a request, and the address is
        // checked first.
        if (address.isEmpty())
            return QString(NO_ADDRESS);
        if (number.isEmpty())
            return QString("Error: unknown input data.");
        // Pathology goes out as POST whatever requestMethod says, with the number under another
        // name.
        if (showsPathology())
            return Request{POST, address, {{"nid", number}, {"type", "lab"}}};
        // Anything but POST becomes a GET with the number in the path. Encoding keeps the number
        // to one segment: 12/A turns into 12%2FA.
        if (source.requestMethod == POST)
            return Request{POST, address, {{"accessionNumber", number}}};
        // The server expects both slashes.
        return Request{GET, address + '/' + number.toUtf8().toPercentEncoding()};
    }

    QString textToParse(const QString& answer) const override
    {
        // Anonymising works on the raw answer, so the report that is parsed and kept comes from
        // the changed text.
        return isDemo ? HL7ReportParser::anonymizeAnswer(answer) : answer;
    }

    void keepAnswer(const Xml& answer) override
    {
        // Filed under the type on show when the answer arrives, in place of an earlier report of
        // that type.
        _reports[contentType()] = HL7ReportParser::getHTMLFormatedReport(answer);
    }

    bool updateReportDataInView() override
    {
        // False means that nothing is kept for this type; the displayed text then stays as it was.
        if (!_reports.contains(contentType()))
            return false;
        _text->setHtml(_reports[contentType()]);
        return true;
    }

    QString accessionNumber() const override { return source.accessionNumber; }

    HtmlDisplay* _text;
    QHash<QString, QString> _reports;
};

HL7ReportView::HL7ReportView(Word type, Word captionEnd, bool requiresFaxNumber)
    : TypedView(type), _captionEnd(captionEnd), _reader(new HL7ReportReader),
      _pathologyRadiologyButton(Bar::text("pathologyRadiologyButton")),
      _faxButton(Bar::icon(Icon{"print"}, "Fax", [this] { _reader->fax(); }))
{
    setTitle("Report");
    // Goes through the view's own setContentType, so a tap raises the same event as a caller's
    // change.
    _pathologyRadiologyButton->onClick([this] {
        setContentType(_reader->showsPathology() ? ContentType::REPORT
                                                 : ContentType::PATHOLOGY_REPORT);
    });
    setNavigationContent({Bar::back([this] { dispatchEvent(this, ViewEvent::BACK); }),
                          _pathologyRadiologyButton, _faxButton,
                          Bar::home([this] { dispatchEvent(this, ViewEvent::MENU); })});
    setActionContent({});
    _reader->faxFlow().requiresNumber = requiresFaxNumber;
    _reader->stateChanged.connect(this, [this] { updateButtons(); });
    setContent(_reader);
}

void HL7ReportView::setSource(const HL7ReportSource& source)
{
    _reader->source = source;
    updateButtons();
}

ILightFaxClient& HL7ReportView::faxClient() const
{
    return _reader->faxFlow();
}

const Art& HL7ReportView::hl7ReportLogo() const
{
    return _reader->logo->art();
}

void HL7ReportView::setHL7ReportLogo(const Art& logo)
{
    _reader->logo->setArt(logo);
}

QString HL7ReportView::contentType() const
{
    return _reader->contentType();
}

void HL7ReportView::setContentType(const QString& type)
{
    // Read before the reader changes, since the event carries both types. The event goes out last,
    // so a listener that asks the view gets the new one.
    const QString previous = contentType();
    if (type == previous)
        return;
    _reader->setContentType(type);
    dispatchEvent(this, ViewEvent::CONTENT_TYPE_CHANGE, type, previous);
}

bool HL7ReportView::isDemo() const
{
    return _reader->isDemo;
}

void HL7ReportView::setDemo(bool demo)
{
    // Consulted as an answer is parsed, so set it before the report is requested.
    _reader->isDemo = demo;
}

void HL7ReportView::onCreationComplete()
{
    _reader->start();
}

void HL7ReportView::onDeactivate()
{
    _reader->stop();
}

void HL7ReportView::updateButtons()
{
    using namespace ReportState;
    const Word state = _reader->state();
    const bool showsPathology = _reader->showsPathology();
    // The caption names the report that a tap leads to, not the one on show.
    const QString caption =
        QString(showsPathology ? "View Radiology" : "View Pathology") + _captionEnd;
    _pathologyRadiologyButton->setText(caption)->setAccessibleName(caption);
    // The way back from pathology is offered even when the source has no pathology report; the way
    // there needs one. Outside these three states the button is hidden.
    _pathologyRadiologyButton->setVisible(
        (state == LOADING || state == REPORT_ERROR || state == REPORT_COMPLETE) &&
        (showsPathology || _reader->source.hasPathologyReport));
    _faxButton->setVisible(state == REPORT_COMPLETE && _reader->source.faxEnabled);
}

/*
 * Takes a report from request to display. A content type is first checked against refusal(), then
 * drawn from held data, and only failing that is it asked for; a good answer goes to the derived
 * class and the same decision runs again, now finding it held. Outcomes become state words, which
 * enter() maps to the one visible child. The state the report reached is stored apart from the
 * displayed one, so fax steps can cover the report and lead back to it. start() has to come first,
 * since updateContentType() does nothing before it.
 */
#include "views/reports/ReportReader.h"

#include "platform/ui/Button.h"
#include "platform/ui/HtmlDisplay.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Theme.h"
#include "services/net/NetServiceRespondVerifier.h"
#include "services/parsers/reports/ReportParsers.h"
#include "views/core/Notices.h"

using namespace ReportState;

namespace {
constexpr int LINE_HEIGHT_PERCENT = 120;
}

// The error labels must be declared before the groups in the class, because members are built in
// that order and the groups wrap them.
ReportReader::ReportReader()
    : Box(Flow::Stack), _globalErrorLabel(Notices::message("globalErrorLabel")),
      _reportErrorLabel(Notices::message("reportErrorLabel")),
      _globalErrorGroup(Notices::page(Notices::failure(_globalErrorLabel))),
      _loadingGroup(Notices::page(Notices::busy("Please wait..."))->named("loadingGroup")),
      _reportErrorGroup(Notices::page(Notices::failure(
          _reportErrorLabel, (new Button("Retry"))->onClick([this] { loadReport(); })))),
      _reportScroller(new Scroller), _fax(new FaxFlow([this] {
          // Passed as a function because accessionNumber() is pure virtual and cannot be called
          // while this constructor runs.
          return FaxFlow::Document{accessionNumber(), showsPathology()};
      }))
{
    add({_globalErrorGroup, _loadingGroup, _reportErrorGroup, _reportScroller, _fax});
    // Matches the initial value of _state, so no stateChanged is needed here.
    showOnly(_globalErrorGroup);
    _fax->stepReached.connect(this, [this](FaxFlow::Step step) { onFaxStep(step); });
    _loader.setHandlers([this](const QString& answer) { onReportComplete(answer); },
                        [this](const QString&) { showReportError("Server is inaccessible"); });
}

void ReportReader::setPage(QWidget* page)
{
    _reportScroller->setContent(
        column({cell(page).widthPercent(100).maxWidth(dp(Theme::READING_WIDTH))})
            ->align(Align::Center)
            ->padding(dp(Theme::SPACE_M), dp(Theme::SPACE_L)));
}

HtmlDisplay* ReportReader::makeText(const QString& name)
{
    auto* text = new HtmlDisplay;
    text->setObjectName(name);
    text->setLineHeight(LINE_HEIGHT_PERCENT);
    return text;
}

void ReportReader::start()
{
    _started = true;
    updateContentType();
}

void ReportReader::stop()
{
    // _started stays set, so Retry or another content type can still load a report afterwards.
    _loader.close();
    _fax->stop();
    showReportError("Stopped");
}

void ReportReader::setContentType(const QString& type)
{
    if (std::exchange(_contentType, type) != type)
        updateContentType();
}

void ReportReader::updateContentType()
{
    if (!_started)
        return;
    // Its answer would be filed under the wrong kind or study.
    _loader.close();
    // The refusal comes before the held report, so that losing permission also hides a report
    // already fetched.
    if (const QString reason = refusal(); !reason.isEmpty())
        showGlobalError(reason);
    else if (_contentType != ContentType::REPORT && !showsPathology())
        showGlobalError("Unknown content type = " + _contentType);
    else if (updateReportDataInView())
        showReport();
    else
        loadReport();
}

void ReportReader::loadReport()
{
    _loader.close();
    // Retry calls this directly, without the check in updateContentType(), so the refusal is asked
    // for again.
    if (const QString reason = refusal(); !reason.isEmpty())
        return showGlobalError(reason);
    const auto planned = request();
    if (const auto* reason = std::get_if<QString>(&planned))
        return showGlobalError(*reason);

    const auto& [method, address, variables] = std::get<Request>(planned);
    _loader.urlRequestMethod = method;
    for (const auto& [name, value] : variables)
        _loader.registerVariable(name, value);
    _loader.load(address);
    reachReportState(LOADING);
}

void ReportReader::onReportComplete(const QString& text)
{
    const XmlAnswer answer(textToParse(text), HL7ReportParser::getErrors);
    if (answer.failed())
        return showReportError(answer.error == XmlAnswer::MALFORMED ? "Data error" : answer.error);
    // keepAnswer() must leave something that updateReportDataInView() can draw; if that still
    // returned false, the next call would send the same request again.
    keepAnswer(answer.root);
    updateContentType();
}

void ReportReader::showReport()
{
    _reportScroller->setScrollPosition(0);
    reachReportState(REPORT_COMPLETE);
}

void ReportReader::showGlobalError(const QString& text)
{
    _globalErrorLabel->setText(text);
    reachReportState(GLOBAL_ERROR);
}

void ReportReader::showReportError(const QString& text)
{
    _reportErrorLabel->setText(text);
    reachReportState(REPORT_ERROR);
}

void ReportReader::reachReportState(Word state)
{
    // Only report progress is recorded here; onFaxStep() calls enter() directly, which keeps this
    // value intact for FaxFlow::Left.
    _reportState = state;
    enter(state);
}

void ReportReader::onFaxStep(FaxFlow::Step step)
{
    switch (step) {
    case FaxFlow::Form:
        return enter(FAX_FORM);
    case FaxFlow::Sending:
        return enter(LOADING);
    case FaxFlow::Failed:
        return enter(FAX_ERROR);
    case FaxFlow::Sent:
        return enter(FAX_COMPLETE);
    case FaxFlow::Left:
        return enter(_reportState);
    }
}

void ReportReader::enter(Word state)
{
    _state = state;
    // The three fax states share the last branch, where FaxFlow draws its own steps. The cast
    // gives the last two branches a common pointer type.
    showOnly(state == GLOBAL_ERROR      ? _globalErrorGroup
             : state == LOADING         ? _loadingGroup
             : state == REPORT_ERROR    ? _reportErrorGroup
             : state == REPORT_COMPLETE ? static_cast<QWidget*>(_reportScroller)
                                        : _fax);
    stateChanged();
}

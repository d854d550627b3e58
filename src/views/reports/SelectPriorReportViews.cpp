/*
 * Builds the screen for picking a prior study: a list, a busy page and a message page stacked so
 * that one shows at a time, plus the rows of the list. The owner hands over the studies with
 * setPriorList and then a status with setPriorListStatus; the status and the list's count together
 * choose the page. Picks, retries and navigation leave as ViewEvents, so nothing is fetched here.
 * Demo mode swaps the row renderer for one that masks the accession number.
 */
#include "views/reports/SelectPriorReportViews.h"

#include "platform/ui/ActionBar.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/search/QRetrieveData.h"
#include "views/core/Masked.h"
#include "views/core/Notices.h"
#include "views/reports/PriorList.h"

namespace {

/// In device pixels at every density.
constexpr int B_P = 10;

} // namespace

PriorReportListRenderer::PriorReportListRenderer()
    : _label((new Label({}, Label::Body, Overflow::Wrap))->centred())
{
    const int margin = dp(Theme::SPACE_M);
    // The bottom padding is larger by the same B_P that bottomGap() returns, so the two must
    // change together.
    fill(this, column({_label})->padding(margin, margin, margin, margin + B_P));
}

void PriorReportListRenderer::showItem()
{
    // accessionNumber() is virtual, which lets the demo row replace that one part and keep the
    // rest of the text.
    _label->setText(item()->studyDescription.get() + '\n' +
                    PriorList::joined({PriorList::dateOf(*item()), item()->modalities.join('/'),
                                       accessionNumber()}));
    setAccessibleName(_label->text());
}

std::optional<QColor> PriorReportListRenderer::defineBackgroundColor() const
{
    // Unlike other faded rows, a prior shows its selection in the band as well as underlined.
    if (isSelected())
        return rowStyle().selectionColor;
    return FadedLIRenderer::defineBackgroundColor();
}

int PriorReportListRenderer::bottomGap() const
{
    return B_P;
}

void PriorReportListRenderer::drawBackgroundService(QPainter& painter, std::optional<QColor> color,
                                                    const QColor& caretColor)
{
    // The base paints first, so that the underline lies on top of the selection band.
    FadedLIRenderer::drawBackgroundService(painter, color, caretColor);
    if (isSelected())
        drawUnderline(painter);
}

QString PriorReportListRendererDemo::accessionNumber() const
{
    return Masked::NUMBER;
}

SelectPriorReportViewMaxi::SelectPriorReportViewMaxi(Word type)
    : TypedView(type), _status(QRProxyState::NONE), _priorListCmp(PriorList::make("priorListCmp")),
      _priorListInformationLabel(Notices::message("priorListInformationLabel"))
{
    setTitle("Prior Reports");
    setNavigationContent({Bar::back([this] { dispatchEvent(this, ViewEvent::BACK); }),
                          Bar::home([this] { dispatchEvent(this, ViewEvent::MENU); })});
    setActionContent({});

    _priorListCmp->change.connect(
        this, [this](const StudyPtr& study) { dispatchEvent(this, ViewEvent::SELECTED, study); });
    Button* retry = (new Button("Retry"))->onClick([this] {
        dispatchEvent(this, ViewEvent::GET_PRIOR_REPORTS);
    });
    _listGroup = PriorList::page(_priorListCmp);
    _priorListLoadingGroup =
        Notices::page(Notices::busy("Searching the archives..."))->named("priorListLoadingGroup");
    // Retry belongs to the message page as a whole, so it is offered with "No reports found" as
    // well as after an error.
    _priorListInfoGroup =
        Notices::page(column({_priorListInformationLabel, retry})->gap(dp(Theme::SPACE_M)));
    setContent(_panels = stack({_listGroup, _priorListLoadingGroup, _priorListInfoGroup}));
    _priorListCmp->setItemRenderer<PriorReportListRenderer>();
    // The status is already NONE, so setPriorListStatus(NONE) would do nothing. This direct call
    // is what picks the first page.
    updatePriorListStatus({});
}

CollectionPtr<StudyPtr> SelectPriorReportViewMaxi::priorList() const
{
    return _priorListCmp->dataProvider();
}

void SelectPriorReportViewMaxi::setPriorList(CollectionPtr<StudyPtr> priors)
{
    // No page is chosen here. The count is read only when the status changes, which is why the
    // list has to come first.
    _priorListCmp->setDataProvider(std::move(priors));
}

void SelectPriorReportViewMaxi::setDemo(bool demo)
{
    _isDemo = demo;
    _priorListCmp->setItemRenderer(demo ? RowFactory<StudyPtr>::of<PriorReportListRendererDemo>()
                                        : RowFactory<StudyPtr>::of<PriorReportListRenderer>());
}

void SelectPriorReportViewMaxi::setPriorListStatus(const QString& status, const QString& text)
{
    // exchange stores the new status and returns the old one, so updatePriorListStatus already
    // sees the new value. Going from REQUEST to COMPLETE updates the page; a second COMPLETE does
    // not.
    if (std::exchange(_status, status) != status)
        updatePriorListStatus(text);
}

void SelectPriorReportViewMaxi::updatePriorListStatus(const QString& text)
{
    using namespace QRProxyState;
    if (_status == REQUEST)
        return _panels->showOnly(_priorListLoadingGroup);
    // COMPLETE with an empty list falls through to the message page.
    if (_status == COMPLETE && _priorListCmp->count() > 0)
        return _panels->showOnly(_listGroup);
    // The caller's text appears for ERROR_REQUEST only; the other messages are worded here.
    _priorListInformationLabel->setText(_status == ERROR_REQUEST ? text
                                        : _status == NONE        ? "List is not loaded"
                                        : _status == COMPLETE    ? "No reports found"
                                                              : "Unknown list status: " + _status);
    // The label serves every message, so its colour is set each time; otherwise the error colour
    // would stay on the next one.
    _priorListInformationLabel->setColor(_status == ERROR_REQUEST ? Theme::ERROR : Theme::TEXT);
    _panels->showOnly(_priorListInfoGroup);
}

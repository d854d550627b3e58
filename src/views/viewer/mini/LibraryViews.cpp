/*
 * Lays out two list screens and switches them between normal and demo display. The studies screen
 * changes its row renderer for this, while the series screen keeps its renderer and redraws its
 * caption from the study it remembers. Rows come from outside, through the list accessors.
 */
#include "views/viewer/mini/LibraryViews.h"

#include "objects/alerts/Alerts.h"
#include "platform/ui/Indicators.h"
#include "platform/ui/Theme.h"
#include "views/components/StudyCaption.h"
#include "views/viewer/rows/SeriesRows.h"
#include "views/viewer/rows/StudyRows.h"

namespace {
constexpr double ALERT_SHARE = 0.8;
constexpr int SERIES_GAP = 6;
} // namespace

void LibraryViewMini::showAlert(const QString& text, const QString& title)
{
    auto* alert = new Alert(text, title);
    // Taken from the screen's size at the time of the call: a screen of 400 by 700 gives an alert
    // of 320 by 560.
    alert->setFixedSize(size() * ALERT_SHARE);
    alert->open(this, true);
}

StudiesViewMini::StudiesViewMini()
    : LibraryViewMini(TYPE), _studiesList(new List<StudyPtr>),
      _infoLine((new Label({}, Label::Caption, Overflow::Elide))->centred()),
      _busySpinner(stack({cell(new BusyIndicator).align(Align::Center, Align::Start)})
                       ->padding(dp(Theme::SPACE_L))
                       ->passThrough())
{
    setTitle("Studies");
    _studiesList->setObjectName("studiesList");
    BrowsingRow::dress(*_studiesList, Theme::SPACE_XS);
    // Gives the list its row renderer, which is set nowhere else in the constructor.
    setDemo(false);
    setContent(column({grow(stack({_studiesList, _busySpinner})), _infoLine})
                   ->gap(dp(Theme::SPACE_XS))
                   ->padding(0, dp(Theme::SPACE_XS)));
}

void StudiesViewMini::setInfo(const QString& text, bool busy)
{
    // Counted at the time of the call, so change the rows first and call this afterwards. With no
    // rows, the text is the list's empty text and the spinner may show. With 5 rows, the text
    // stands in the line below and the spinner stays hidden, even when busy.
    const bool hasRows = _studiesList->count() > 0;
    _studiesList->setEmptyText(text);
    _infoLine->setText(text)->setVisible(hasRows);
    _busySpinner->setVisible(busy && !hasRows);
}

void StudiesViewMini::setDemo(bool demo)
{
    _demo = demo;
    if (demo)
        _studiesList->setItemRenderer<StudyListMiniRendererDemo>();
    else
        _studiesList->setItemRenderer<StudyListMiniRenderer>();
}

SeriesViewMini::SeriesViewMini()
    : LibraryViewMini(TYPE), _list(new DICOMList<ListItemSeriePtr>), _caption(new StudyCaption)
{
    _list->list()->setItemRenderer<SeriesListMiniRenderer>();
    BrowsingRow::dress(*_list->list(), SERIES_GAP);
    _caption->padding(dp(Theme::SPACE_M), 0);
    setContent(
        column({_caption, grow(_list)})->gap(dp(SERIES_GAP))->padding(0, dp(Theme::SPACE_S), 0, 0));
    // Hides the caption until a study is given.
    showStudy({});
}

void SeriesViewMini::showStudy(const StudyPtr& study)
{
    _study = study;
    _caption->showStudy(study, _demo);
    setShown(_caption, study != nullptr);
}

void SeriesViewMini::setDemo(bool demo)
{
    _demo = demo;
    showStudy(_study);
}

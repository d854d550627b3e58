/*
 * Feeds two screens from the record set as their data. onDataChanged() checks the record's type
 * and passes it to a setter, which returns early for the record already shown and otherwise stores
 * it, replaces the change subscription and fills the list. Later changes of the record refresh its
 * status parts: the retrieval notice on one screen, the image count and progress on the other.
 */
#include "views/viewer/mini/StudyContentViews.h"

#include "platform/ui/ActionBar.h"
#include "platform/ui/Indicators.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/library/StudyInfo.h"
#include "views/viewer/rows/SeriesRows.h"

namespace {

void setUpBar(View* view, const QString& title)
{
    view->setTitle(title);
    view->setNavigationContent({Bar::back([view] { dispatchEvent(view, ViewEvent::BACK); }),
                                Bar::home([view] { dispatchEvent(view, ViewEvent::MENU); })});
    view->setActionContent({});
}

// Missing data and data of another type throw with different messages. onCreationComplete() also
// leads here through onDataChanged(), so a screen must have its data by the time it is created.
template <class Pointer>
Pointer requiredData(const ViewData& data, const std::string& expected)
{
    if (!data)
        throw std::invalid_argument("View 'data' can't be undefined");
    if (!data.get<Pointer>())
        throw std::invalid_argument("Incorrect 'data' type. Should be a type of " + expected);
    return data.value<Pointer>();
}

} // namespace

SeriesListViewMini::SeriesListViewMini() : TypedView(TYPE), _seriesListCmp(new List<SeriesPtr>)
{
    setUpBar(this, "Series");
    _seriesListCmp->setItemRenderer<SeriesListMiniRenderer2>();
    BrowsingRow::dress(*_seriesListCmp);
    // The list is bound to this collection once. updateSeriesList() afterwards changes the
    // collection's source and leaves the binding alone.
    _seriesListCmp->setDataProvider(_seriesListDP);
    _seriesListCmp->change.connect(this, [this](const SeriesPtr& series) {
        dispatchEvent(this, ViewEvent::VIEW_IMAGES, series);
    });
    _studyCMoveIndicationGroup =
        row({new BusyIndicator(Theme::ICON),
             grow(new Label("The study is being retrieved", Label::Muted, Overflow::Wrap))})
            ->gap(dp(Theme::SPACE_S))
            ->padding(dp(Theme::SPACE_M), dp(Theme::SPACE_S))
            ->named("studyCMoveIndicationGroup")
            ->hidden();
    setContent(column({_studyCMoveIndicationGroup, grow(_seriesListCmp)})
                   ->padding(0, dp(Theme::SPACE_XS), 0, 0));
}

void SeriesListViewMini::onDataChanged()
{
    setStudy(requiredData<StudyPtr>(data(), "StudyInfo"));
}

void SeriesListViewMini::setStudy(const StudyPtr& study)
{
    if (study == _study)
        return;
    _study = study;
    // The callback reads _study when it runs, so it needs no study of its own. A null study puts
    // an empty subscription in place of the former one.
    _studyChanged =
        study ? study->onChange([this] { updateStudyCMoveIndicator(); }) : Subscription();
    updateStudyCMoveIndicator();
    updateSeriesList();
}

void SeriesListViewMini::updateSeriesList()
{
    // A null study empties the list, and the empty text then tells a missing study from a study
    // without series.
    _seriesListDP->setSource(_study ? _study->seriesLibrary : SeriesList());
    _seriesListCmp->setEmptyText(_study ? "Study does not contain any series"
                                        : "Study is not defined");
}

void SeriesListViewMini::updateStudyCMoveIndicator()
{
    // Shown from the time the study has been moved until it is loaded on the server. A study that
    // was never moved shows no notice, even if it is not on the server.
    _studyCMoveIndicationGroup->setVisible(_study && _study->wasMoved && !_study->isLoadedOnServer);
}

KeyImagesViewMini::KeyImagesViewMini()
    : TypedView(TYPE), _kiStatusLabel(new Label({}, Label::Muted, Overflow::Wrap)),
      _kiProgressBar(new ProgressBar), _kiList(new List<ImagePtr>)
{
    setUpBar(this, "Key Images");
    _kiList->setItemRenderer<KeyImageListMiniRenderer>();
    _kiList->change.connect(
        this, [this](const ImagePtr& image) { dispatchEvent(this, ViewEvent::VIEW, image); });
    Box* status = column({_kiStatusLabel, cell(_kiProgressBar).keepRoom()})
                      ->gap(dp(Theme::SPACE_XS))
                      ->padding(dp(Theme::SPACE_M), dp(Theme::SPACE_S));
    setContent(column({status, grow(_kiList)}));
    onOrientation([this](bool portrait) {
        _kiList->setListLayout({.kind = ListLayout::Tiled, .columns = portrait ? 2 : 3});
    });
}

void KeyImagesViewMini::onDataChanged()
{
    setSeries(requiredData<SeriesPtr>(data(), "SeriesInfo"));
}

void KeyImagesViewMini::setSeries(const SeriesPtr& series)
{
    if (series == _series)
        return;
    _series = series;
    _seriesChanged = series ? series->onChange([this] { showStatus(); }) : Subscription();
    // The list takes the series' own collection of loaded images, the same one whose size
    // showStatus() reports.
    _kiList->setDataProvider(series ? series->loadedImagesInfoList : nullptr);
    // showStatus() reads _series without a null check, so it must be called only while a series is
    // set.
    if (series)
        showStatus();
}

void KeyImagesViewMini::showStatus()
{
    const int loaded = _series->loadedImagesInfoList->size();
    const QString status = _series->status;
    const bool failed = status == Status::ERROR;
    // An error puts the series' loading information in place of the count. In any other status the
    // text is the count, such as "Images: 3/20" for 3 loaded images out of 20.
    _kiStatusLabel->setTextStyle(failed ? Label::Error : Label::Muted)
        ->setText(failed ? _series->loadingInfo.get()
                         : QString("Images: %1/%2").arg(loaded).arg(_series->imagesNum.get()));
    _kiProgressBar->setProgress(loaded, _series->imagesNum);
    // The progress is set in every status, but the bar is seen in these two alone.
    _kiProgressBar->setVisible(status == Status::LOADING || status == Status::PROGRESS);
}

/*
 * Fills series rows and key-image tiles from their records and turns taps and buttons into
 * bubbling events. SeriesRow holds the texts, the loading signs and the choice of buttons for two
 * renderers, which differ in what requestOpening() sends and in whether a series not yet loaded
 * offers a load button. SeriesListMiniRenderer2 shows another record type through the same layout
 * function. The key-image tile follows its item's image by a subscription.
 */
#include "views/viewer/rows/SeriesRows.h"

#include "platform/net/PictureDecoder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Indicators.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/core/Modes.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "skins/ButtonSkins.h"

#include <QPainter>

using namespace ViewEvent;

namespace {

// For 160 dpi; wear() scales it to the screen.
constexpr int THUMBNAIL = 72;
constexpr int B_P = 6;
constexpr double LEFT_OPACITY = 0.2;

QString imageCount(int loaded, int total)
{
    return QString("Images: %1/%2").arg(loaded).arg(total);
}

// Takes bottomGap already scaled and adds it to the last padding, which keeps the content clear of
// the gap that the row's background is also drawn with. A space of 8 puts 2 between the lines and
// 12 between the thumbnail, the lines and the trailing part.
Box* seriesLayout(QWidget* thumbnail, const Widgets& lines, QWidget* trailing, int bottomGap)
{
    const int space = dp(Theme::SPACE_S);
    return row({thumbnail, grow(column(lines)->gap(space / 4)), trailing})
        ->align(Align::Center)
        ->gap(space * 3 / 2)
        ->padding(space, space, space, space + bottomGap);
}

// Names the series by its parent node and its own id. It reads through the pointer, so the series
// must not be null.
SelectDICOMDataCommandInfo selectionOf(const ListItemSeriePtr& series)
{
    return {series->parentNodeID, series->id};
}

} // namespace

// The button callbacks ask for item() when clicked, so a row that has been given another series
// acts on the current one.
SeriesRow::SeriesRow(const Style& style, bool offersFirstLoad)
    : _offersFirstLoad(offersFirstLoad), _nameLabel(makeText("seriesName", Label::Strong)),
      _descriptionLabel(makeText("description", Label::Small)),
      _imagesCountLabel(makeText("imagesCountLabel", Label::Caption)),
      _loadingInfoLabel(makeText("loadingInfoLabel", Label::Caption)),
      _loadButton(makeButton("Load series", LoadButtonSkinn,
                             [this] { bubbleEvent(this, LOAD_REQUEST, item()); })),
      _stopLoadButton(makeButton("Stop loading", StopLoadButtonSkin,
                                 [this] { bubbleEvent(this, STOP_LOAD_REQUEST, item()); })),
      _openSeriesButton(
          makeButton("Open series", OpenSeriesButtonSkin, [this] { requestOpening(); }))
{
    // Has to precede the layout below: until the style is stored, bottomGap() returns 0 and the
    // padding would lack the gap.
    wear(style);
    const Widgets buttons{_loadButton, _stopLoadButton, _openSeriesButton};
    fill(this, seriesLayout(thumbnail(),
                            {_nameLabel, _descriptionLabel, _imagesCountLabel, _loadingInfoLabel,
                             progressRange},
                            row(buttons)->gap(dp(Theme::SPACE_XS)), bottomGap()));
    for (QWidget* button : buttons)
        button->hide();
}

void SeriesRow::showItem()
{
    if (!item())
        return;
    const ListItemSerieData& series = *item();
    _nameLabel->setText(series.seriesName);
    // Hidden when it equals the name, so that the row does not show the same text twice.
    _descriptionLabel->setText(series.description)
        ->setVisible(series.description.get() != series.seriesName.get());
    _imagesCountLabel->setText(imageCount(series.loadedImages, series.totalImages));
    _loadingInfoLabel->setText(series.loadingInfo);
    showButtons(series);
    // The two signs are independent. The spinner runs until the series is on the server, while the
    // bar shows just in the LOADING status; with 5 of 20 images loaded it stands at a quarter.
    showLoading(!series.isLoadedOnServer, series.loadingStatus.get() == Status::LOADING,
                series.loadedImages, series.totalImages);
    showThumbnail(series.image);
}

// No status shows the stop button.
void SeriesRow::showButtons(const ListItemSerieData& series)
{
    // Sets both buttons together, so that a status cannot leave one of them over from the status
    // before.
    const auto offer = [this](bool open, bool load) {
        _openSeriesButton->setVisible(open);
        _loadButton->setVisible(load);
    };
    // COMPLETE with 18 of 20 images still offers loading beside opening, and with 20 of 20 just
    // opening. STOPPED or ERROR offers loading, and opening too once at least one image is there.
    // A status not named here leaves the buttons as they were.
    const QString status = series.loadingStatus;
    if (status == Status::NOT_LOADED)
        offer(false, _offersFirstLoad);
    else if (status == Status::LOADING)
        offer(true, false);
    else if (status == Status::COMPLETE)
        offer(true, series.loadedImages.get() < series.totalImages.get());
    else if (status == Status::STOPPED || status == Status::ERROR)
        offer(series.loadedImages > 0, true);
}

SeriesListRenderer::SeriesListRenderer() : SeriesRow({THUMBNAIL, B_P, LEFT_OPACITY}, true) {}

// Runs from the timer in awaitDoubleTap(), some time after the tap itself, so the item is checked
// here.
void SeriesListRenderer::singleTapped()
{
    if (item())
        bubbleEvent(this, SELECTION_REQUEST, selectionOf(item()), SelectionRequestType::SERIES);
}

// The button asks for opening, where a single tap asks for selection. Both send the same pair of
// ids.
void SeriesListRenderer::requestOpening()
{
    bubbleEvent(this, OPEN_REQUEST, selectionOf(item()), SelectionRequestType::SERIES);
}

SeriesListMiniRenderer::SeriesListMiniRenderer() : SeriesRow({THUMBNAIL, 0, LEFT_OPACITY}, false) {}

// Here the open button raises a selection request and sends the item itself, unlike
// SeriesListRenderer, which sends ids and a request type.
void SeriesListMiniRenderer::requestOpening()
{
    if (item())
        bubbleEvent(this, SELECTION_REQUEST, item());
}

SeriesListMiniRenderer2::SeriesListMiniRenderer2()
    : _descriptionLabel(makeText("description", Label::Strong)),
      _imagesCountLabel(makeText("imagesCountLabel", Label::Muted))
{
    // With whitensTexts off, the texts and the spinner keep their colours when the row is
    // selected.
    wear({.thumbnailSize = THUMBNAIL, .bottomGap = B_P, .whitensTexts = false});
    fill(this,
         seriesLayout(thumbnail(), {_descriptionLabel, _imagesCountLabel, progressRange},
                      (new Picture(Icon{"chevron_right"}))->setColor(Theme::MUTED), bottomGap()));
}

void SeriesListMiniRenderer2::showItem()
{
    if (!item())
        return;
    const SeriesInfo& series = *item();
    // The count comes from the list of loaded images, since this record is not the one SeriesRow
    // shows with its loadedImages field.
    const int loaded = series.loadedImagesInfoList->size();
    // Without a description the name takes its place, so the main line is blank only if both are
    // empty.
    _descriptionLabel->setText(series.description.get().isEmpty() ? series.name
                                                                  : series.description.get());
    _imagesCountLabel->setText(imageCount(loaded, series.imagesNum));
    showLoading(!series.isLoadedOnServer, series.status.get() == Status::LOADING, loaded,
                series.imagesNum);
    showThumbnail(series.miniature);
}

KeyImageListMiniRenderer::KeyImageListMiniRenderer() : _picture(new Picture(QImage()))
{
    setAccessibleName("Key image");
    _picture->setFixedSize(dp(IMAGE_W), dp(IMAGE_H));
    fill(this, stack({centered(_picture)})->padding(dp(Theme::SPACE_S)));
}

void KeyImageListMiniRenderer::itemAssigned()
{
    // Replaced with each item, so the tile follows the image of its current item; a tile without
    // an item holds an empty subscription.
    _imageChanged =
        item() ? item()->imageChanged.connect([this] { showPicture(); }) : Subscription();
    // Shows the image the item already has, as the subscription covers later changes.
    showPicture();
}

void KeyImageListMiniRenderer::showPicture()
{
    // Decodes the image at each call. A tile without an item gets an empty picture, so the former
    // item's image does not stay in view.
    _picture->setImage(item() ? decodePicture(item()->image()) : QImage());
}

void KeyImageListMiniRenderer::drawBackgroundService(QPainter& painter, std::optional<QColor> color,
                                                     const QColor&)
{
    // The colour fills the whole tile, without the fading band of the other rows. With no colour
    // nothing is painted.
    if (color)
        painter.fillRect(rect(), *color);
}

/*
 * Draws the picture cells for key images and for series, which share one frame, one background
 * plate and one gap below. The base class creates the picture; each derived cell calls arrange
 * once in its constructor, with or without widgets under the picture, and fills in its item later.
 */
#include "views/reports/ReportCells.h"

#include "platform/net/PictureDecoder.h"
#include "platform/ui/Indicators.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Theme.h"

#include <QPainter>

namespace {

void drawNoImage(QPainter& painter, const QRectF& box, const QColor&)
{
    const QSizeF size(dp(Theme::TOUCH_TARGET), dp(Theme::TOUCH_TARGET));
    Theme::drawGlyph(painter, centredIn(box, size), "image", Theme::LINE);
}

constexpr Art NoImage{drawNoImage, ReportPictureCell::IMAGE_W, ReportPictureCell::IMAGE_H};

} // namespace

ReportPictureCell::ReportPictureCell() : _picture(new Picture(NoImage, Picture::Fit)) {}

void ReportPictureCell::arrange(QWidget* below)
{
    const int margin = dp(Theme::SPACE_S);
    Box* frame = stack({_picture})->background(Theme::VIEWPORT);
    // The bottom padding adds the gap that drawBackgroundService leaves unpainted, so the margin
    // on the plate is equal on all four sides.
    fill(this, column({cell(frame).size(dp(IMAGE_W), dp(IMAGE_H)).alignX(Align::Center), below})
                   ->gap(dp(Theme::SPACE_XS))
                   ->padding(margin, margin, margin, margin + dp(BOTTOM_C_INDENT)));
}

void ReportPictureCell::drawBackgroundService(QPainter& painter, std::optional<QColor> color,
                                              const QColor& caretColor)
{
    const QRect plate = rect().adjusted(0, 0, 0, -dp(BOTTOM_C_INDENT));
    if (color)
        painter.fillRect(plate, *color);
    if (showsCaret()) {
        painter.setPen(caretColor);
        // drawRect with a one-pixel pen reaches one pixel beyond the given width and height, so
        // the outline is made one smaller to stay on the plate.
        painter.drawRect(plate.adjusted(0, 0, -1, -1));
    }
}

void KeyImageListRenderer::itemAssigned()
{
    _picture->setImage(decodePicture(item()->defaultImage()));
    setAccessibleName(QString("Key image %1").arg(item()->positionInList.get()));
}

SeriesListReportViewRenderer::SeriesListReportViewRenderer()
    : _description(new Label({}, Label::Small, Overflow::Wrap)),
      _count(new Label({}, Label::Caption)), _progressRange(new ProgressBar)
{
    _picture->setObjectName("seriesThumb");
    // The hidden progress bar keeps its room, so the texts below do not jump when loading starts
    // or ends.
    arrange(column({cell(_progressRange).keepRoom(), _description, _count}));
}

void SeriesListReportViewRenderer::showItem()
{
    const SeriesInfo& series = *item();
    _picture->setImage(series.miniature);
    _description->setText(series.description);
    _count->setText(series.imagesNum == 1 ? QString("1 image")
                                          : QString("%1 images").arg(series.imagesNum.get()));
    _progressRange->setProgress(series.loadedImagesInfoList->size(), series.imagesNum);
    _progressRange->setVisible(series.status.get() == Status::LOADING);
    setAccessibleName(series.description);
}

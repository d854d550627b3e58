/*
 * Gives list rows a shared thumbnail, loading signs, selection colours and tap handling. A row
 * calls wear() before it builds its layout, because bottomGap() reads the style stored there, and
 * creates its texts with makeText(), which registers them for recolouring in stateChanged(). Taps
 * use two timers, one for the delayed single tap and one for the time in which a second tap counts
 * as double; forgetTaps() stops both.
 */
#include "views/viewer/rows/BrowsingRow.h"

#include "platform/ui/Button.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/Indicators.h"
#include "platform/ui/Layout.h"
#include "platform/ui/List.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Theme.h"

namespace {

constexpr double SELECTION_TINT = 0.18;

void drawNoImage(QPainter& painter, const QRectF& box, const QColor& ink)
{
    // The glyph takes half the width and height, centred: a box of 64 by 64 gives a glyph of 32 by
    // 32.
    Theme::drawGlyph(painter, centredIn(box, box.size() / 2), "image", ink);
}

constexpr Art NoImage{drawNoImage, 64, 64};

} // namespace

void BrowsingRow::dress(ListBase& list, int gap)
{
    RowStyle style;
    style.alternatingItemColors = {Theme::SURFACE};
    style.rollOverColor = Theme::RAISED;
    style.selectionColor = Theme::withAlpha(Theme::accent(), SELECTION_TINT);
    list.setRowStyle(style);
    list.setListLayout({.gap = dp(gap)});
}

BrowsingRow::BrowsingRow()
    : progressRange(new ProgressBar), _thumbImage(new Picture(NoImage, Picture::Fit)),
      _busySpinner(new BusyIndicator)
{
    const int radius = dp(Theme::RADIUS) * 3 / 2;
    _thumbImage->setColor(Theme::MUTED)->setCornerRadius(radius)->setObjectName("thumbImage");
    _thumbnail = stack({_thumbImage, centered(_busySpinner)})
                     ->background(Theme::VIEWPORT, radius)
                     ->named("thumbnail");
    progressRange->setObjectName("progressRange");
    cell(progressRange).keepRoom();
}

void BrowsingRow::wear(const Style& style)
{
    _style = style;
    _thumbnail->setFixedSize(dp(style.thumbnailSize), dp(style.thumbnailSize));
}

Label* BrowsingRow::makeText(const QString& name, Label::Style style)
{
    auto* label = new Label({}, style, Overflow::Elide);
    label->setObjectName(name);
    // Remembers the label's initial colour, which stateChanged() restores when the row is not
    // selected. A colour set on the label later is lost at the next change of state.
    _texts.emplace_back(label, label->color());
    return label;
}

Button* BrowsingRow::makeButton(const QString& name, Skin skin, std::function<void()> onClick)
{
    return (new IconButton({}, name, skin))->onClick(std::move(onClick));
}

void BrowsingRow::showThumbnail(const QImage& picture, const Art& fallback)
{
    if (const Art art = fallback ? fallback : NoImage; art != _thumbImage->art())
        _thumbImage->setArt(art);
    // Copies of a QImage that share their data have the same cache key, so showing the same
    // picture again does not set it again. A picture decoded anew has another key, even if it
    // looks the same.
    if (picture.cacheKey() != _thumbImage->image().cacheKey())
        _thumbImage->setImage(picture);
}

void BrowsingRow::showLoading(bool busy, bool progressing, int loaded, int total)
{
    _busySpinner->setVisible(busy);
    progressRange->setVisible(progressing);
    progressRange->setProgress(loaded, total);
}

int BrowsingRow::bottomGap() const
{
    return dp(_style.bottomGap);
}

void BrowsingRow::awaitDoubleTap(int delayMs)
{
    // A second tap does not postpone a single tap that is still pending. If the delay is shorter
    // than the double-tap time, the single tap may already have run; the second tap then starts
    // the timer again, and the result of doubleTapped() decides whether it runs.
    if (!isTapPending())
        _timer.start(delayMs, [this] { singleTapped(); });
    if (!_doubleTapWindow.isRunning()) {
        // The callback is empty because this timer serves just to tell, through isRunning(),
        // whether a tap is the second of a pair.
        _doubleTapWindow.start(Gestures::DOUBLE_TAP_MS, [] {});
        return;
    }
    // Closing the window makes a third quick tap the first of a new pair.
    _doubleTapWindow.stop();
    // On false, the pending single tap still runs at its time, so both actions take place.
    if (doubleTapped())
        _timer.stop();
}

void BrowsingRow::forgetTaps()
{
    _timer.stop();
    _doubleTapWindow.stop();
}

void BrowsingRow::stateChanged()
{
    const bool white = _style.whitensTexts && isSelected();
    for (const auto& [label, color] : _texts)
        label->setColor(white ? Qt::white : color);
    _busySpinner->setColor(white ? Qt::white : Theme::accent());
}

void BrowsingRow::drawBackgroundService(QPainter& painter, std::optional<QColor> color,
                                        const QColor&)
{
    drawFadingBand(painter, color, bottomGap(), _style.leftOpacity);
}

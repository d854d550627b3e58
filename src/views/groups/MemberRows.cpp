/*
 * Builds the rows for a group's users and studies around a caption, with a thumbnail for studies.
 * A StudyTile prefers the study's own image and otherwise follows the miniature of its first
 * series, which may arrive later. Each showStudy replaces that link, so one tile can serve several
 * studies in turn.
 */
#include "views/groups/MemberRows.h"

#include "platform/ui/Picture.h"
#include "records/library/SeriesInfo.h"
#include "records/library/StudyInfo.h"
#include "skins/VectorArt.h"
#include "views/components/StudyCaption.h"

namespace {

void fillRow(QWidget* row, QWidget* content)
{
    const int space = dp(Theme::SPACE_S);
    fill(row,
         column({content})->padding(dp(Theme::SPACE_M), space, space, space + dp(Theme::SPACE_XS)));
}

} // namespace

SharedUsersListRenderer2::SharedUsersListRenderer2() : _caption(new UserCaption)
{
    fillRow(this, _caption);
}

SharedUsersListRenderer::SharedUsersListRenderer() : _caption(new UserCaption)
{
    fillRow(this, _caption);
}

// Does not ask for the selection, so a selected row keeps the same background.
void SharedUsersListRenderer::drawBackground(QPainter& painter)
{
    ListItemNormal40x20.paint(painter, rect());
}

void SharedUsersListToRemoveRenderer::drawBackground(QPainter& painter)
{
    ListItemNormal.paint(painter, rect());
}

StudyTile::StudyTile()
    : Box(Flow::Row), _thumbImage(new Picture(Icon{"image"})), _caption(new StudyCaption)
{
    const int side = dp(Theme::TOUCH_TARGET);
    _thumbImage->setColor(Theme::MUTED)->setCornerRadius(dp(Theme::SPACE_XS));
    // A fixed square keeps the caption from moving when a picture arrives late.
    _thumbImage->setFixedSize(side, side);
    add({_thumbImage, grow(_caption)})->gap(dp(Theme::SPACE_S))->align(Align::Center);
}

void StudyTile::showStudy(const StudyPtr& study, bool masked)
{
    _caption->showStudy(study, masked);
    // Drops the link to the former study first; otherwise its late miniature could appear beside
    // the new caption.
    _thumbnailArrives = {};
    _thumbImage->setImage(masked ? QImage() : study->image.get());
    // Nothing to wait for when the study is masked or has its own image. The last test also guards
    // front(), which must not be called on an empty library.
    if (masked || !study->image.isNull() || study->seriesLibrary.empty())
        return;
    const SeriesPtr first = study->seriesLibrary.front();
    // Holds the series by value, so it stays alive as long as the handler does.
    const auto showSeries = [this, first] { _thumbImage->setImage(first->miniature); };
    _thumbnailArrives = first->miniature.onChange(showSeries);
    // Covers a miniature that is already there, for which no further change may come.
    showSeries();
}

QString StudyTile::text() const
{
    return _caption->text();
}

SimpleStudyListRenderer2::SimpleStudyListRenderer2(bool masked)
    : _masked(masked), _tile(new StudyTile)
{
    fillRow(this, _tile);
}

void SelectStudyListRenderer2::showItem()
{
    _content->showStudy(item()->dataObject, _masked);
    // Must follow showStudy, as the text is read from the caption just filled, masked or not.
    showTick(_content->text());
}

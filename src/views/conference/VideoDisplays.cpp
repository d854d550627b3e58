#include "views/conference/VideoDisplays.h"

#include "platform/media/VideoSurface.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/conference/UserNetInfo.h"
#include "views/conference/UIVideoAdapter.h"

#include <QPainter>

using namespace Theme;

namespace {

constexpr int DEFAULT_SIZE = 300;

} // namespace

VideoBox::VideoBox()
    : Box(Flow::Stack), internalAdapter(new UIVideoAdapter),
      _name((new Label({}, Label::Caption, Overflow::Elide))->setColor(TEXT))
{
    _nameTag = row({cell(_name).shrink()})
                   ->padding(dp(SPACE_S), dp(SPACE_XS) / 2)
                   ->background(SCRIM, dp(SPACE_XS))
                   ->hidden();
    add({internalAdapter, cell(row({cell(_nameTag).shrink()})->padding(dp(SPACE_XS))->passThrough())
                              .alignY(Align::End)});
}

void VideoBox::attachStream(const std::shared_ptr<Stream>& stream)
{
    internalAdapter->setStream(stream);
    sourceChanged();
}

void VideoBox::attachCamera(const std::shared_ptr<Camera>& camera)
{
    internalAdapter->setCamera(camera);
    sourceChanged();
}

void VideoBox::showParticipant(const UserNetPtr& participant)
{
    const auto follow = [this, participant] {
        _name->setText(participant->userName);
        setVideoRotation(participant->videoRotation);
        if (internalAdapter->stream() != participant->vStream.get())
            attachStream(participant->vStream);
    };
    _participantChanged = participant ? participant->onChange(follow) : Subscription();
    _nameTag->setVisible(participant != nullptr);
    if (participant)
        follow();
    else
        attachStream(nullptr);
}

void VideoBox::setVideoRotation(double degrees)
{
    _videoRotation = degrees;
    internalAdapter->surface().setRotation(degrees);
}

QSize VideoBox::sizeHint() const
{
    return {dp(DEFAULT_SIZE), dp(DEFAULT_SIZE)};
}

void VideoDisplay::setFrame(const Frame& frame)
{
    _frame = frame;
    padding(dp(frame.videoBlockPadding));
    update();
}

void VideoDisplay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintPanel(painter, rect(), dp(SPACE_XS),
               withAlpha(_frame.backgroundColor, _frame.backGroundAlpha),
               withAlpha(_frame.backgroundStrokeColor, _frame.backgroundStrokeAlpha),
               dp(_frame.backGroundStrokeWeight));
    painter.fillRect(internalAdapter->geometry(), VIEWPORT);
}

VideoDisplay2::VideoDisplay2(const Art& placeholder)
    : _placeholder((new Picture(placeholder))->setColor(MUTED)),
      _placeholderGroup(stack({_placeholder})->named("placeholderGroup")->passThrough())
{
    background(SURFACE, dp(RADIUS))->border(LINE)->padding(dp(SPACE_XS));
    insert(1, _placeholderGroup);
    addEventListener(internalAdapter, ViewEvent::VIDEO_SIZE_CHANGED, this,
                     [this] { updatePlaceholderVisibility(); });
}

const Art& VideoDisplay2::placeholder() const
{
    return _placeholder->art();
}

void VideoDisplay2::setPlaceholder(const Art& placeholder)
{
    _placeholder->setArt(placeholder);
}

void VideoDisplay2::updatePlaceholderVisibility()
{
    const bool hasFrames = internalAdapter->videoWidth() > 0 && internalAdapter->videoHeight() > 0;
    _placeholderGroup->setVisible(!hasFrames && !internalAdapter->camera());
}

VideoTileListItemRendererV2::VideoTileListItemRendererV2() : _display(new VideoDisplay2(GUEST_PH))
{
    fill(this, stack({_display})->padding(dp(SPACE_XS))->passThrough());
}

void VideoTileListItemRendererV2::itemAssigned()
{
    _display->showParticipant(item());
}

void VideoTileListItemRendererV2::drawBackgroundService(QPainter& painter, std::optional<QColor>,
                                                        const QColor&)
{
    if (isSelected() || isDown() || showsCaret())
        paintPanel(painter, rect(), dp(RADIUS + SPACE_XS), isSelected() ? accent() : MUTED);
}

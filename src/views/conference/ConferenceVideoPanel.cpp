#include "views/conference/ConferenceVideoPanel.h"

#include "platform/ui/Gestures.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "views/conference/VideoDisplays.h"

#include <QEvent>

namespace {

/// White on the pure colour could not be read, and would outshine the image.
constexpr int BADGE_DARKENING = 55;

} // namespace

ConferenceIndicator::ConferenceIndicator() : _labelDisplay((new Label)->centred())
{
    add(_labelDisplay)->padding(dp(DEF_PADDING))->passThrough();
    setBadge({});
}

void ConferenceIndicator::setBadge(const Badge& badge)
{
    _labelDisplay->setText(badge.label)->setColor(badge.labelColor)->setFontSize(badge.fontSize);
    _color = darkened(badge.indicatorColor, BADGE_DARKENING);
    ConferenceIndicator::updateIndicatorActivity();
}

void ConferenceIndicator::setActive(bool active)
{
    if (std::exchange(_active, active) != active)
        updateIndicatorActivity();
}

void ConferenceIndicator::updateIndicatorActivity()
{
    background(Theme::withAlpha(_color, _active ? DEF_ACTIVE_ALPHA : DEF_NONACTIVE_ALPHA),
               dp(DEF_CORNER_RADIUS));
}

ConferenceVideoPanel::ConferenceVideoPanel()
    : Box(Flow::Stack), _videoDisplay(new VideoDisplay),
      _conferenceIndicator(new ConferenceIndicator)
{
    named("conferenceVideoPanel");
    setAccessibleName("Conference video");
    add({_videoDisplay->passThrough(), cell(_conferenceIndicator).alignY(Align::Start)});
    resize(dp(SIZE), dp(SIZE));
    Gestures::of(this).dragged.connect(this, [this](const QPointF& distance) {
        _dragged = true;
        move(pos() + distance.toPoint());
    });
}

void ConferenceVideoPanel::setRemoteUserInfo(const UserNetPtr& participant)
{
    if (std::exchange(_remoteUserInfo, participant) != participant)
        _videoDisplay->showParticipant(participant);
}

void ConferenceVideoPanel::floatOver(QWidget* screen, QWidget* images, const QPoint& margin)
{
    _images = images;
    _margin = margin;
    setParent(screen);
    images->installEventFilter(this);
    place();
    show();
}

bool ConferenceVideoPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        place();
    return Box::eventFilter(watched, event);
}

void ConferenceVideoPanel::place()
{
    const QWidget* screen = parentWidget();
    // A turn of the device can leave the place that it was dragged to out of reach.
    if (_dragged && screen->rect().contains(geometry().center()))
        return;
    const QPoint corner = _images->mapTo(screen, QPoint(0, _images->height()));
    move(std::max(_margin.x(), corner.x()),
         std::min(screen->height() - _margin.y(), corner.y()) - height());
}

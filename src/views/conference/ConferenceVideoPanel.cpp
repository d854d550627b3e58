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
        _offset += distance;
        place();
    });
}

void ConferenceVideoPanel::setRemoteUserInfo(const UserNetPtr& participant)
{
    if (std::exchange(_remoteUserInfo, participant) != participant)
        _videoDisplay->showParticipant(participant);
}

void ConferenceVideoPanel::floatOver(QWidget* host, int left, int bottom)
{
    setParent(host);
    host->installEventFilter(this);
    _offset = QPoint(left, -bottom);
    place();
    show();
}

bool ConferenceVideoPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        const QSizeF room = (parentWidget()->size() - size()).expandedTo({0, 0});
        _offset = {std::clamp(_offset.x(), 0.0, room.width()),
                   std::clamp(_offset.y(), -room.height(), 0.0)};
        place();
    }
    return Box::eventFilter(watched, event);
}

void ConferenceVideoPanel::place()
{
    move(_offset.toPoint() + QPoint(0, parentWidget()->height() - height()));
}

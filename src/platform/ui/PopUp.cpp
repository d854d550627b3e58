#include "platform/ui/PopUp.h"

#include "platform/base/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Events.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Theme.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLayout>
#include <QPainter>

namespace {

bool isPointerEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
           type == QEvent::MouseMove || type == QEvent::MouseButtonRelease || type == QEvent::Wheel;
}

QRect centredOver(const QRect& area, const QSize& size)
{
    return {area.topLeft() + QPoint(area.width() - size.width(), area.height() - size.height()) / 2,
            size};
}

} // namespace

QString PopUpResult::text() const
{
    const auto* text = std::get_if<QString>(&data);
    return text ? *text : QString();
}

PopUp::PopUp()
{
    setParent(Stage::current());
    hide();
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_NoMousePropagation);
    padding(dp(Theme::SPACE_M))->gap(dp(Theme::SPACE_M));
    setSkin({Theme::RAISED, Theme::LINE});
}

PopUp::~PopUp()
{
    delete _backdrop;
}

void PopUp::open(QWidget* owner, bool modal)
{
    Stage* stage = Stage::current();
    if (_open || !stage)
        return;
    _open = true;
    _modal = modal;
    _owner = owner ? owner : stage;
    setParent(stage);
    setEventParent(this, _owner);
    _owner->installEventFilter(this);
    connect(_owner, &QObject::destroyed, this, &PopUp::closeIfOrphaned, Qt::QueuedConnection);
    _whileOpen += stage->resized.connect([this] {
        onStageResized();
        // The boxes around the owner take their new places only afterwards.
        _whileOpen += callLater([this] { reposition(); });
    });

    if (needsBackdrop()) {
        _backdrop = new QWidget(stage);
        _backdrop->setObjectName("backdrop");
        _backdrop->installEventFilter(this);
        _backdrop->setFocusPolicy(Qt::ClickFocus);
        _backdrop->setFocusProxy(this);
        _backdrop->show();
    }
    raise();
    reposition();
    show();
    if (_backdrop)
        setFocus();
    onOpened();
    opened();
}

void PopUp::close(bool commit, const PopUpValue& data)
{
    if (!_open)
        return;
    takeOffStage();
    onClosed();
    const QPointer<QWidget> alive(this);
    closed({commit, data});
    if (alive && !_open && !_kept)
        deleteLater();
}

void PopUp::takeOffStage()
{
    _open = false;
    _whileOpen.clear();
    if (_owner) {
        _owner->removeEventFilter(this);
        disconnect(_owner, &QObject::destroyed, this, &PopUp::closeIfOrphaned);
    }
    if (_backdrop) {
        _backdrop->hide();
        std::exchange(_backdrop, nullptr)->deleteLater();
    }
    if (Stage* stage = Stage::current(); stage && isAncestorOf(stage->focusWidget())) {
        const auto beneath = stage->openPopUps();
        (beneath.empty() ? static_cast<QWidget*>(stage) : beneath.back())->setFocus();
    }
    hide();
}

void PopUp::closeIfOrphaned()
{
    if (!_outlivesOwner && !(_owner && _owner->isVisibleTo(window())))
        close();
}

void PopUp::keepFor(const QObject* holder)
{
    _kept = true;
    connect(holder, &QObject::destroyed, this, [this] {
        if (_open)
            takeOffStage();
        deleteLater();
    });
}

void PopUp::setPreferredSize(int width, int height)
{
    _preferredSize = {width, height};
    reposition();
}

void PopUp::setStageFraction(double width, double height)
{
    _stageFraction = {width, height};
    reposition();
}

void PopUp::setSkin(const PopUpSkin& skin)
{
    background(skin.fill, dp(Theme::RADIUS))->border(skin.outline);
    _disabledOpacity = skin.disabledOpacity;
    delete _closeRow;
    if (skin.hasCloseButton) {
        _closeRow = row(
            {stretch(), (new IconButton(Icon{"close"}, "Close"))->onClick([this] { close(); })});
        insert(0, _closeRow);
    }
}

void PopUp::reposition()
{
    if (!_open)
        return;
    const QWidget* stage = parentWidget();
    const bool hasOwner = _owner && (_owner == stage || stage->isAncestorOf(_owner));
    const QRect owner =
        hasOwner ? QRect(_owner->mapTo(stage, QPoint()), _owner->size()) : stage->rect();
    QRect place = placement(stage->size(), owner);
    place.moveTo(std::max(0, std::min(place.x(), stage->width() - place.width())),
                 std::max(0, std::min(place.y(), stage->height() - place.height())));
    setGeometry(place);
    if (_backdrop) {
        _backdrop->setGeometry(stage->rect());
        _backdrop->update();
    }
}

QRect PopUp::placement(const QSize& stage, const QRect& owner)
{
    if (_stageFraction.isValid()) {
        const QSizeF size(stage.width() * _stageFraction.width(),
                          stage.height() * _stageFraction.height());
        return centredOver({QPoint(), stage}, size.toSize());
    }
    const int margin = dp(Theme::SPACE_S);
    return centredOver(owner, sizeWithin(stage.shrunkBy({margin, margin, margin, margin})));
}

QSize PopUp::sizeWithin(const QSize& room) const
{
    const int wanted = _preferredSize.width() > 0 ? _preferredSize.width() : sizeHint().width();
    const int least = std::max(minimumWidth(), minimumSizeHint().width());
    const int width = std::min({std::max(wanted, least), maximumWidth(), room.width()});
    const int height = std::max({heightForWidth(width), _preferredSize.height(), minimumHeight()});
    return {width, std::min({height, maximumHeight(), room.height()})};
}

void PopUp::paintBackdrop(QPainter& painter, const QRect& area)
{
    if (_modal)
        painter.fillRect(area, Theme::SCRIM);
}

bool PopUp::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest) {
        reposition();
    } else if (event->type() == QEvent::EnabledChange && _disabledOpacity < 1) {
        auto* dimmed = isEnabled() ? nullptr : new QGraphicsOpacityEffect;
        if (dimmed)
            dimmed->setOpacity(_disabledOpacity);
        setGraphicsEffect(dimmed);
    }
    return Box::event(event);
}

bool PopUp::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == _backdrop) {
        if (type == QEvent::Paint) {
            QPainter painter(_backdrop);
            paintBackdrop(painter, _backdrop->rect());
        } else if (type == QEvent::MouseButtonPress) {
            onPressOutside();
        }
        return type == QEvent::Paint || isPointerEvent(type);
    }
    if (watched == _owner && type == QEvent::Hide)
        _whileOpen += callLater([this] { closeIfOrphaned(); });
    else if (watched == _owner && (type == QEvent::Move || type == QEvent::Resize))
        _whileOpen += callLater([this] { reposition(); });
    return false;
}

bool PopUp::focusNextPrevChild(bool next)
{
    if (!_backdrop)
        return Box::focusNextPrevChild(next);
    // The Tab key must not reach the controls beneath the backdrop.
    QWidget* const start =
        isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : this;
    QWidget* candidate = start;
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
    } while (candidate != start &&
             !(isAncestorOf(candidate) && candidate->isVisible() && candidate->isEnabled() &&
               (candidate->focusPolicy() & Qt::TabFocus)));
    candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

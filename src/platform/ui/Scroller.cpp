#include "platform/ui/Scroller.h"

#include "platform/base/Clock.h"
#include "platform/ui/ScrollDrags.h"
#include "platform/ui/Theme.h"

#include <QApplication>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

#include <cmath>

namespace {
constexpr int BAR_THICKNESS = 3;
constexpr int MINIMUM_THUMB = 24;
constexpr double BAR_RESTING_OPACITY = 0.3;
constexpr double BAR_MOVING_OPACITY = 0.8;
constexpr double OVERSHOOT_RESISTANCE = 0.35;
constexpr int THROW_OVERSHOOT = 32;
constexpr double THROW_MS = 1200;
constexpr double SLIDE_MS = 250;
constexpr int SLOWEST_THROW_PER_SECOND = 100;
constexpr int WHEEL_STEP = 72;
constexpr double WHEEL_NOTCH = 120;

QWidget* holderOf(QLayout* layout)
{
    auto* holder = new QWidget;
    holder->setLayout(layout);
    return holder;
}
} // namespace

ScrollBar::ScrollBar(Qt::Orientation orientation) : _orientation(orientation)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ScrollBar::setOpacity(double opacity)
{
    _opacity = opacity;
    update();
}

void ScrollBar::setThumb(double from, double to)
{
    _from = from;
    _to = to;
    update();
}

void ScrollBar::paintEvent(QPaintEvent*)
{
    const bool isVertical = _orientation == Qt::Vertical;
    const double track = isVertical ? height() : width();
    const double length = std::max<double>((_to - _from) * track, dp(MINIMUM_THUMB));
    const double start = (track - length) * _from / std::max(1 - (_to - _from), 1e-9);
    const double radius = dp(BAR_THICKNESS) / 2.0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(_opacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::MUTED);
    painter.drawRoundedRect(isVertical ? QRectF(0, start, width(), length)
                                       : QRectF(start, 0, length, height()),
                            radius, radius);
}

struct Scroller::Animation {
    double from;
    double to;
    double durationMs;
    qint64 startTime;
    Subscription frames;
};

Scroller::Scroller(QWidget* content, Qt::Orientation orientation)
    : _orientation(orientation), _viewport(new QWidget(this))
{
    ScrollDrags::install();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    _viewport->installEventFilter(this);
    setScrollerSkin(
        {[] { return new ScrollBar(Qt::Vertical); }, [] { return new ScrollBar(Qt::Horizontal); }});
    setContent(content);
}

Scroller::Scroller(QLayout* content, Qt::Orientation orientation)
    : Scroller(holderOf(content), orientation)
{
}

Scroller::~Scroller()
{
    _viewport->removeEventFilter(this);
}

void Scroller::setContent(QWidget* content)
{
    if (_content) {
        _content->hide();
        _content->deleteLater();
    }
    _content = content;
    if (!content)
        return;
    content->setParent(_viewport);
    content->show();
    updateGeometry();
    contentChanged();
}

void Scroller::setPageCount(int pages)
{
    _pageCount = pages;
    updateGeometry();
    contentChanged();
}

void Scroller::setOrientation(Qt::Orientation orientation)
{
    if (std::exchange(_orientation, orientation) == orientation)
        return;
    _position = 0;
    setScrollerSkin(_skin);
}

void Scroller::setScrollerSkin(const ScrollerSkin& skin)
{
    _skin = skin;
    delete _bar;
    const auto& create =
        _orientation == Qt::Vertical ? skin.verticalScrollBar : skin.horizontalScrollBar;
    _bar = create ? create() : nullptr;
    if (_bar)
        _bar->setParent(this);
    updateScrollBar();
}

int Scroller::along(QSize size) const
{
    return _orientation == Qt::Vertical ? size.height() : size.width();
}

int Scroller::across(QSize size) const
{
    return along(size.transposed());
}

QRect Scroller::oriented(int start, int length, int crossStart, int crossLength) const
{
    return _orientation == Qt::Vertical ? QRect(crossStart, start, crossLength, length)
                                        : QRect(start, crossStart, length, crossLength);
}

int Scroller::lengthWanted(const QWidget& widget, int breadth) const
{
    const bool wraps = _orientation == Qt::Vertical && widget.hasHeightForWidth();
    const int length = wraps ? widget.heightForWidth(breadth) : along(widget.sizeHint());
    return std::clamp(length, along(widget.minimumSize()), along(widget.maximumSize()));
}

int Scroller::viewportLength() const
{
    return along(_viewport->size());
}

int Scroller::contentLength() const
{
    return _content ? along(_content->size()) : 0;
}

double Scroller::maximumScrollPosition() const
{
    return std::max(0, contentLength() - viewportLength());
}

double Scroller::clamped(double position) const
{
    return std::clamp(position, 0.0, maximumScrollPosition());
}

double Scroller::restPosition(double position) const
{
    return clamped(position);
}

void Scroller::placeContent()
{
    if (_content)
        _content->move(oriented(-qRound(_position), 0, 0, 0).topLeft());
}

void Scroller::contentChanged()
{
    _viewport->setGeometry(contentsRect());
    if (_content) {
        const int breadth = across(_viewport->size());
        const int length =
            _pageCount > 0 ? _pageCount * viewportLength() : lengthWanted(*_content, breadth);
        _content->resize(oriented(0, std::max(length, viewportLength()), 0, breadth).size());
    }
    placeContent();
    if (!_dragging && !_animation && _position != clamped(_position))
        moveTo(clamped(_position));
    updateScrollBar();
}

void Scroller::updateScrollBar()
{
    if (!_bar)
        return;
    const bool overflows = maximumScrollPosition() > 0;
    _bar->setVisible(overflows);
    if (!overflows)
        return;
    const QRect area = contentsRect();
    const int thickness = dp(BAR_THICKNESS);
    _bar->setGeometry(oriented(0, along(area.size()), across(area.size()) - thickness, thickness)
                          .translated(area.topLeft()));
    const double start = clamped(_position);
    _bar->setThumb(start / contentLength(), (start + viewportLength()) / contentLength());
    _bar->setOpacity(_dragging || _animation ? BAR_MOVING_OPACITY : BAR_RESTING_OPACITY);
}

void Scroller::moveTo(double position)
{
    const bool moved = std::exchange(_position, position) != position;
    placeContent();
    updateScrollBar();
    if (moved)
        scrolled();
}

void Scroller::setScrollPosition(double position)
{
    stopAnimation();
    _dragPosition = clamped(position);
    moveTo(_dragPosition);
}

void Scroller::ensureRangeVisible(int start, int end)
{
    if (start < _position)
        setScrollPosition(start);
    else if (end > _position + viewportLength())
        setScrollPosition(std::min(start, end - viewportLength()));
}

void Scroller::ensureVisible(const QWidget* widget)
{
    if (!_content || !_content->isAncestorOf(widget))
        return;
    const QPoint corner = widget->mapTo(_content, QPoint());
    const int start = along(QSize(corner.x(), corner.y()));
    ensureRangeVisible(start, start + along(widget->size()));
}

void Scroller::animateTo(double position)
{
    animate(clamped(position), SLIDE_MS);
}

void Scroller::animate(double target, double durationMs)
{
    stopAnimation();
    if (target != _position) {
        _animation = std::make_unique<Animation>(
            Animation{_position, target, durationMs, Clock::elapsed(),
                      Clock::everyFrame([this] { advanceAnimation(); })});
    }
    updateScrollBar();
}

void Scroller::advanceAnimation()
{
    const auto elapsed = static_cast<double>(Clock::elapsed() - _animation->startTime);
    const double progress = std::min(elapsed / _animation->durationMs, 1.0);
    const double position =
        std::lerp(_animation->from, _animation->to, 1 - std::pow(1 - progress, 3));
    if (progress == 1)
        stopAnimation();
    const QPointer alive(this);
    moveTo(position);
    if (alive && !_animation)
        animate(restPosition(_position), SLIDE_MS);
}

bool Scroller::isGliding() const
{
    return _animation && std::abs(_animation->to - _position) > dp(THROW_OVERSHOOT);
}

void Scroller::stopAnimation()
{
    _animation.reset();
}

void Scroller::beginDrag()
{
    stopAnimation();
    _dragging = true;
    _dragPosition = _position;
    dragStarted();
}

void Scroller::dragBy(double distance)
{
    _dragPosition += distance;
    const double inside = clamped(_dragPosition);
    if (!_overshootEnabled)
        _dragPosition = inside;
    moveTo(inside + (_dragPosition - inside) * OVERSHOOT_RESISTANCE);
}

void Scroller::endDrag(double velocity)
{
    _dragging = false;
    startThrow(velocity);
    dragEnded();
}

void Scroller::startThrow(double velocity)
{
    const bool isSlow = std::abs(velocity) * 1000 < dp(SLOWEST_THROW_PER_SECOND);
    if (isSlow || _position != clamped(_position)) {
        animate(restPosition(_position), SLIDE_MS);
        return;
    }
    // The cubic curve starts at three times its mean speed, which has to be the finger's speed.
    const double wanted = _position + velocity * THROW_MS / 3;
    const double overshoot = _overshootEnabled ? dp(THROW_OVERSHOOT) : 0;
    const double target =
        restPosition(wanted) + std::clamp(wanted - clamped(wanted), -overshoot, overshoot);
    animate(target, std::max(3 * std::abs((target - _position) / velocity), SLIDE_MS));
}

void Scroller::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    const int turn = _orientation == Qt::Vertical || delta.x() == 0 ? delta.y() : delta.x();
    const double target = restPosition(_position - turn / WHEEL_NOTCH * wheelStep());
    event->setAccepted(_pageCount == 0 && target != _position);
    if (event->isAccepted())
        setScrollPosition(target);
}

int Scroller::wheelStep() const
{
    return dp(WHEEL_STEP);
}

bool Scroller::focusNextPrevChild(bool next)
{
    const bool moved = QWidget::focusNextPrevChild(next);
    ensureVisible(QApplication::focusWidget());
    return moved;
}

bool Scroller::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Resize || event->type() == QEvent::ContentsRectChange ||
        event->type() == QEvent::Show) {
        contentChanged();
    }
    return handled;
}

bool Scroller::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _viewport && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        contentChanged();
    }
    return false;
}

QSize Scroller::sizeHint() const
{
    QSize size = _content ? _content->sizeHint().expandedTo(_content->minimumSize()) : QSize(0, 0);
    if (_pageCount > 0)
        size = oriented(0, along(size) / _pageCount, 0, across(size)).size();
    return size.grownBy(contentsMargins());
}

QSize Scroller::minimumSizeHint() const
{
    const int breadth = _content ? std::max(0, across(_content->minimumSizeHint())) : 0;
    return oriented(0, 0, 0, breadth).size().grownBy(contentsMargins());
}

// A vertical scroller must not report a height for its width: layouts take that as a minimum.
bool Scroller::hasHeightForWidth() const
{
    return _orientation == Qt::Horizontal && _pageCount > 0 && _content &&
           _content->hasHeightForWidth();
}

int Scroller::heightForWidth(int width) const
{
    return hasHeightForWidth() ? _content->heightForWidth(width * _pageCount) : -1;
}

void keepDragsFromScrollers(QWidget* widget)
{
    widget->setProperty(ScrollDrags::KEEPS_DRAGS, true);
}

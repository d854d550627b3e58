/*
 * Paints an arc that a timer turns while the widget is visible, and a bar filled up to a fraction
 * that the caller sets.
 */
#include "platform/ui/Indicators.h"

#include "platform/ui/Art.h"
#include "platform/ui/Theme.h"

#include <QPainter>

namespace {

constexpr int FRAME_MS = 40;
// At 25 frames a second this makes 350 degrees, or almost one turn.
constexpr int DEGREES_PER_FRAME = 14;
constexpr int ARC_DEGREES = 100;
constexpr int ARC_UNITS_PER_DEGREE = 16;

} // namespace

BusyIndicator::BusyIndicator(int diameter) : _color(Theme::accent())
{
    setFixedSize(dp(diameter), dp(diameter));
    setObjectName("busyIndicator");
    setAccessibleName("Busy");
}

void BusyIndicator::setColor(const QColor& color)
{
    _color = color;
    update();
}

void BusyIndicator::paintEvent(QPaintEvent*)
{
    const qreal side = std::min(width(), height());
    const qreal stroke = side / 9;
    // The pen straddles the outline, so the ring is inset: a side of 36 gives a stroke of 4 and a
    // ring of 28, whose outer edge measures 32.
    const QRectF ring = centredIn(rect(), QSizeF(side - 2 * stroke, side - 2 * stroke));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::withAlpha(_color, 0.2), stroke));
    painter.drawEllipse(ring);
    painter.setPen(QPen(_color, stroke, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree and counter-clockwise; the minus makes the
    // arc turn clockwise.
    painter.drawArc(ring, -_angle * ARC_UNITS_PER_DEGREE, ARC_DEGREES * ARC_UNITS_PER_DEGREE);
}

void BusyIndicator::showEvent(QShowEvent*)
{
    // Real time, not the application's clock: advancing that by hours should not spin every arc.
    _animation.start(FRAME_MS, this);
}

void BusyIndicator::hideEvent(QHideEvent*)
{
    _animation.stop();
}

void BusyIndicator::timerEvent(QTimerEvent*)
{
    _angle = (_angle + DEGREES_PER_FRAME) % 360;
    update();
}

ProgressBar::ProgressBar()
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(sizeHint().height());
    setObjectName("progressBar");
    setAccessibleName("Progress");
}

void ProgressBar::setProgress(double done, double total)
{
    // Held between 0 and 1: 3 of 2 gives 1, and a total of zero or a negative amount done gives 0
    // without dividing.
    _fraction = total > 0 && done > 0 ? std::min(1.0, done / total) : 0;
    update();
}

QSize ProgressBar::sizeHint() const
{
    return {dp(120), dp(Theme::SPACE_XS)};
}

void ProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintPanel(painter, rect(), height(), Theme::LINE);
    paintPanel(painter, QRectF(0, 0, width() * _fraction, height()), height(), Theme::accent());
}

/*
 * Paints the newest frame of a weakly held source. Each `frameChanged` leads to `followSource`,
 * which requests a repaint and stores the frame size; `pictureRect` works from that size, and the
 * pixels are fetched only in `paintEvent`.
 */
#include "platform/media/VideoSurface.h"

#include "platform/base/Convert.h"
#include "platform/ui/Art.h"

#include <QPainter>

VideoSurface::VideoSurface()
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void VideoSurface::attach(const std::shared_ptr<VideoSource>& source)
{
    _source = source;
    _frames = source ? source->frameChanged.connect([this] { followSource(); }) : Subscription();
    followSource();
}

void VideoSurface::setRotation(double degrees)
{
    // 100 degrees become one quarter turn and 450 also one. Negative turns stay negative, which
    // the tests for odd turns allow.
    _quarterTurns = toInt32(roundHalfUp(degrees / 90)) % 4;
    update();
}

QRectF VideoSurface::pictureRect() const
{
    if (_frameSize.isEmpty())
        return rect();
    const QSizeF turned = _quarterTurns % 2 ? _frameSize.transposed() : _frameSize;
    return centredIn(rect(), turned.scaled(size(), Qt::KeepAspectRatio));
}

void VideoSurface::paintEvent(QPaintEvent*)
{
    const std::shared_ptr<VideoSource> source = _source.lock();
    if (!source || _frameSize.isEmpty())
        return;
    const QRectF box = pictureRect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(box.center());
    painter.rotate(90 * _quarterTurns);
    // The painter is already turned, so for odd turns the box's sides are swapped back to the
    // frame's own proportions.
    painter.drawImage(centredIn({}, _quarterTurns % 2 ? box.size().transposed() : box.size()),
                      source->frame());
}

void VideoSurface::followSource()
{
    update();
    const std::shared_ptr<VideoSource> source = _source.lock();
    const QSize size = source ? source->frameSize() : QSize(0, 0);
    if (std::exchange(_frameSize, size) != size)
        frameSizeChanged(size);
}

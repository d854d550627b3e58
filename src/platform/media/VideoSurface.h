// Shows a video source, whole, centred and smoothed. Any number of surfaces may show one source.
// A surface does not keep its source alive, so a forgotten one never keeps a camera running.
#pragma once

#include "platform/media/VideoSource.h"

#include <QWidget>

class VideoSurface : public QWidget {
public:
    VideoSurface();

    /// The frame size, or 0 by 0 when the picture has gone.
    Signal<QSize> frameSizeChanged;

    /// None clears the picture.
    void attach(const std::shared_ptr<VideoSource>& source);
    /// 0 while unknown.
    int videoWidth() const { return _frameSize.width(); }
    int videoHeight() const { return _frameSize.height(); }

    /// Turns the picture clockwise, by quarter turns.
    void setRotation(double degrees);
    /// Where the picture is drawn; the whole surface while there is none.
    QRectF pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void followSource();

    std::weak_ptr<VideoSource> _source;
    Subscription _frames;
    QSize _frameSize{0, 0};
    int _quarterTurns = 0;
};

// Anything that a `VideoSurface` can show: a camera or a played stream.
#pragma once

#include "platform/base/Signal.h"

#include <QImage>

class VideoSource {
public:
    virtual ~VideoSource() = default;

    /// Also when the picture goes away.
    Signal<> frameChanged;

    /// The latest picture; null while there is none.
    virtual QImage frame() const = 0;
    /// 0 by 0 while there is no picture. Cheaper than asking `frame`.
    virtual QSize frameSize() const = 0;
};

// Turns pictures into the payloads of RTMP video messages and back.
#pragma once

#include "platform/media/Codec.h"

#include <QImage>

#include <optional>

struct VideoMode {
    QSize size{320, 240};
    int framesPerSecond = 15;
    int bytesPerSecond = 16384;

    bool operator==(const VideoMode&) const = default;
};

/// Whether a payload can be decoded without the ones before it.
bool isKeyFrame(QByteArrayView payload);

/// Sorenson H.263, with a key frame every second. The quality gives way to the bandwidth, and when
/// that is not enough, frames do.
class VideoEncoder {
public:
    explicit VideoEncoder(const VideoMode& mode);

    const VideoMode& mode() const { return _mode; }
    /// `time` is in milliseconds. Empty for a frame that is left out.
    QByteArray encode(const QImage& picture, qint64 time);

private:
    VideoMode _mode;
    Codec _codec;
    ScalerPtr _scaler;
    qint64 _frames = 0;
    qint64 _lastTime = 0;
    /// The bytes sent ahead of what the bandwidth allows.
    qint64 _debt = 0;
};

/// Sorenson H.263 and H.264. After a corrupt frame it keeps the last good picture until the next
/// key frame.
class VideoDecoder {
public:
    /// True when there is a new picture.
    bool decode(const QByteArray& payload);

    /// 0 by 0 until the first picture.
    QSize size() const;
    /// Converted only when asked for, so a stream that nobody looks at costs little.
    QImage picture() const;

private:
    void open(int codecId, const QByteArray& configuration);

    std::optional<Codec> _codec;
    int _codecId = 0;
    bool _awaitsKeyFrame = true;
    FramePtr _frame;
    mutable ScalerPtr _scaler;
    mutable QImage _picture;
};

// The camera, the microphone and the speaker. Each runs for as long as its object lives, and the
// machine's devices are not touched before one is opened.
#pragma once

#include "platform/media/AudioFrame.h"
#include "platform/media/VideoCodec.h"
#include "platform/media/VideoSource.h"

class AudioMixer;
class EchoCanceller;

class Camera : public VideoSource {
public:
    /// The camera has started, stopped or failed, as when the user grants or refuses access.
    Signal<> statusChanged;

    /// The capture size: the device's own until `setMode`.
    int width() const { return _mode.size.width(); }
    int height() const { return _mode.size.height(); }
    const VideoMode& mode() const { return _mode; }

    /// Pictures get exactly this size, cropped if need be, and come at most this often.
    void setMode(int width, int height, int framesPerSecond);
    /// The most that a stream sends of this camera. The picture's quality varies to keep within it.
    void setBandwidth(int bytesPerSecond) { _mode.bytesPerSecond = bytesPerSecond; }

    QImage frame() const override { return _frame; }
    QSize frameSize() const override { return _frame.size(); }
    /// When `frame` was taken, in milliseconds since any moment.
    qint64 frameTime() const { return _frameTime; }

protected:
    explicit Camera(const QSize& size) { _mode.size = size; }

    /// Offers a picture; `take` is called only when the frame rate has room for one.
    void capture(qint64 time, const std::function<QImage()>& take);

private:
    VideoMode _mode;
    QImage _frame;
    qint64 _frameTime = 0;
    double _due = 0;
};

/// Sends all that it hears, silence too.
class Microphone {
public:
    virtual ~Microphone();

    Signal<AudioFrame> captured;

    /// See `EchoCanceller`.
    void cancelEcho(int pathMs);
    /// Of the Speex encoder, from 0 to 10.
    int encodeQuality() const { return _quality; }
    void setEncodeQuality(int quality) { _quality = quality; }

protected:
    Microphone();

    void capture(const AudioFrame& sound);

private:
    std::unique_ptr<EchoCanceller> _echo;
    std::shared_ptr<AudioMixer> _mixer;
    Subscription _playedSound;
    int _quality = 6;
};

class Speaker {
public:
    /// Asked for the next frame whenever the device has room for one.
    using Source = std::function<AudioFrame()>;

    virtual ~Speaker() = default;
};

/// Each `open` gives nothing on a machine without such a device.
class MediaDevices {
public:
    virtual ~MediaDevices() = default;

    /// The run's devices: the machine's, unless others were installed.
    static std::shared_ptr<MediaDevices> current();
    static void install(std::shared_ptr<MediaDevices> devices);

    /// The first camera that faces the user, or else the default one.
    virtual std::shared_ptr<Camera> openCamera() = 0;
    virtual std::shared_ptr<Microphone> openMicrophone() = 0;
    virtual std::unique_ptr<Speaker> openSpeaker(Speaker::Source source) = 0;
};

// A camera that shows a moving pattern, a microphone that hears a tone and a speaker that
// remembers. Tests install them with `MediaDevices::install`; scripted colleagues use them too.
#pragma once

#include "platform/media/MediaDevices.h"

#include <QTimer>

namespace standin {

/// Red, green, blue and yellow quarters, in reading order, crossed by a wandering white disc.
QImage testPattern(const QSize& size, qint64 time);
/// The frame of a sine tone that begins at `time` milliseconds.
AudioFrame tone(double hertz, qint64 time, double amplitude = 8000);
/// The amplitude of one frequency in the sound.
double strengthOf(double hertz, const std::vector<qint16>& sound);

class SyntheticDevices : public MediaDevices {
public:
    static constexpr QSize CAMERA_SIZE{640, 480};
    static constexpr double TONE = 440;

    /// In real time the devices run by themselves, as real ones do; otherwise through `advance`.
    explicit SyntheticDevices(bool realTime = true);

    bool hasCamera = true;
    bool hasMicrophone = true;
    bool hasSpeaker = true;
    /// The speaker's last second, at most.
    std::vector<qint16> heard;

    void advance(qint64 milliseconds);
    /// How many are running now.
    int openDevices() const { return _open; }

    std::shared_ptr<Camera> openCamera() override;
    std::shared_ptr<Microphone> openMicrophone() override;
    std::unique_ptr<Speaker> openSpeaker(Speaker::Source source) override;

private:
    template <class Device>
    class Running;

    Signal<qint64> _tick;
    qint64 _time = 0;
    int _open = 0;
    QTimer _timer;
};

} // namespace standin

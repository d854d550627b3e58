/*
 * Fits pictures to the camera's mode and thins them to its rate, runs heard sound through an echo
 * canceller if one was asked for, and keeps the run's one set of devices. A concrete device hands
 * raw data to the protected `capture` methods, which then raise `frameChanged` or `captured`.
 * `current` makes the system's devices on first use, unless `install` came before.
 */
#include "platform/media/MediaDevices.h"

#include "platform/device/Runtime.h"
#include "platform/media/AudioMixer.h"
#include "platform/media/EchoCanceller.h"
#include "platform/media/SystemDevices.h"

void Camera::setMode(int width, int height, int framesPerSecond)
{
    _mode.size = QSize(width, height).expandedTo({2, 2});
    // At least 1, because `capture` divides by it.
    _mode.framesPerSecond = std::max(framesPerSecond, 1);
}

void Camera::capture(qint64 time, const std::function<QImage()>& take)
{
    // A picture that is a little early still counts, or jitter would halve the rate.
    const double interval = 1000.0 / _mode.framesPerSecond;
    if (double(time) < _due - interval / 4)
        return;
    QImage picture = take();
    if (picture.isNull())
        return;
    // At 10 pictures a second, one at 80 ms that was due at 100 is taken, and the next stays due
    // at 200. After a pause, one at 1000 makes the next due at 1075, so lost time is not made up
    // in a burst.
    _due = std::max(_due, double(time) - interval / 4) + interval;

    if (picture.size() != _mode.size) {
        picture =
            picture.scaled(_mode.size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        // The scaled picture covers the mode in both directions, so the cut takes its middle and
        // never reaches outside.
        const QSize margin = (picture.size() - _mode.size) / 2;
        picture = picture.copy({{margin.width(), margin.height()}, _mode.size});
    }
    _frame = picture;
    _frameTime = time;
    frameChanged();
}

Microphone::Microphone() = default;
Microphone::~Microphone() = default;

void Microphone::cancelEcho(int pathMs)
{
    _echo = std::make_unique<EchoCanceller>(pathMs);
    _mixer = AudioMixer::shared();
    _playedSound =
        _mixer->played.connect([this](const AudioFrame& sound) { _echo->notePlayed(sound); });
}

void Microphone::capture(const AudioFrame& sound)
{
    captured(_echo ? _echo->cancel(sound) : sound);
}

std::shared_ptr<MediaDevices> MediaDevices::current()
{
    auto& devices = Runtime::service<std::shared_ptr<MediaDevices>>();
    if (!devices)
        devices = std::make_shared<SystemDevices>();
    return devices;
}

void MediaDevices::install(std::shared_ptr<MediaDevices> devices)
{
    Runtime::service<std::shared_ptr<MediaDevices>>() = std::move(devices);
}

/*
 * Opens the machine's camera, microphone and speaker and fits them to the program's own device
 * classes. Camera and microphone push: a Qt signal announces data, which goes on through
 * `capture`. The speaker pulls: a timer asks its source for sound while the sink has room. Sound
 * passes a `Resampler` in both directions, between the device's format and `Resampler::ownFormat`.
 * Opening yields null when there is no device.
 */
#include "platform/media/SystemDevices.h"

#include "platform/media/Resampler.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QCamera>
#include <QElapsedTimer>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

constexpr QSize USUAL_CAPTURE_SIZE{640, 480};
/// The speaker's buffer delays every echo, so it must stay well below the echo path.
constexpr qint64 SPEAKER_BUFFER_US = 4 * AUDIO_FRAME_MS * 1000;
constexpr qint64 MICROPHONE_BUFFER_US = 10 * AUDIO_FRAME_MS * 1000;

/// Small pictures are cheap to convert, and nothing larger is ever sent.
QCameraFormat modestFormat(const QCameraDevice& device)
{
    const QList<QCameraFormat> formats = device.videoFormats();
    // The smallest pair wins: 320 by 240 is 560 away from the usual size and beats 1280 by 720,
    // which is 880 away. At equal distance the negated rate puts 30 frames a second before 15.
    const auto best = std::ranges::min_element(formats, {}, [](const QCameraFormat& format) {
        const QSize difference = format.resolution() - USUAL_CAPTURE_SIZE;
        return std::pair(std::abs(difference.width()) + std::abs(difference.height()),
                         -format.maxFrameRate());
    });
    // A camera that lists no formats gets a null one, and the constructor below then announces the
    // usual size.
    return best == formats.end() ? QCameraFormat() : *best;
}

// Stream, buffer size and resampler each ask this separately, so the answer must be the same every
// time for one device.
QAudioFormat formatFor(const QAudioDevice& device)
{
    const QAudioFormat own = Resampler::ownFormat();
    return device.isFormatSupported(own) ? own : device.preferredFormat();
}

class SystemCamera : public Camera {
public:
    SystemCamera(const QCameraDevice& device, const QCameraFormat& format)
        : Camera(format.isNull() ? USUAL_CAPTURE_SIZE : format.resolution()), _camera(device)
    {
        _camera.setCameraFormat(format);
        _session.setCamera(&_camera);
        _session.setVideoSink(&_sink);
        // Queued, since frames come from another thread and a handler may drop the camera.
        const auto on = [this](auto* sender, auto signal, auto handler) {
            QObject::connect(sender, signal, &_receiver, handler, Qt::QueuedConnection);
        };
        // The conversion is handed over as a function, so a frame costs nothing unless `capture`
        // calls it.
        on(&_sink, &QVideoSink::videoFrameChanged, [this](const QVideoFrame& frame) {
            capture(_clock.elapsed(), [&] { return frame.toImage(); });
        });
        on(&_camera, &QCamera::activeChanged, [this] { statusChanged(); });
        on(&_camera, &QCamera::errorOccurred, [this] { statusChanged(); });
        // Must run before the first frame arrives, as frame times are the milliseconds since this
        // start.
        _clock.start();
        _camera.start();
    }

private:
    QCamera _camera;
    QVideoSink _sink;
    QMediaCaptureSession _session;
    QElapsedTimer _clock;
    // Declared last and so destroyed first, which drops the queued calls before the members they
    // use are gone.
    QObject _receiver;
};

class SystemMicrophone : public Microphone {
public:
    explicit SystemMicrophone(const QAudioDevice& device)
        : _source(device, formatFor(device)), _resampler(formatFor(device), Resampler::ownFormat())
    {
        // The size only takes effect when set before `start`.
        _source.setBufferSize(formatFor(device).bytesForDuration(MICROPHONE_BUFFER_US));
        if (QIODevice* input = _source.start())
            QObject::connect(input, &QIODevice::readyRead, &_source, [=, this] { read(*input); });
    }

private:
    void read(QIODevice& input)
    {
        // The device delivers pieces of any length. Of two and a half frames, two are captured and
        // the half waits here for the next piece.
        _heard += _resampler.convert(input.readAll());
        for (AudioFrame sound; _heard.size() >= qsizetype(sizeof sound);) {
            std::memcpy(sound.data(), _heard.constData(), sizeof sound);
            _heard.remove(0, sizeof sound);
            capture(sound);
        }
    }

    QAudioSource _source;
    Resampler _resampler;
    QByteArray _heard;
};

class SystemSpeaker : public Speaker {
public:
    SystemSpeaker(const QAudioDevice& device, Source source)
        : _source(std::move(source)), _sink(device, formatFor(device)),
          _resampler(Resampler::ownFormat(), formatFor(device))
    {
        _sink.setBufferSize(formatFor(device).bytesForDuration(SPEAKER_BUFFER_US));
        if (QIODevice* output = _sink.start()) {
            // Ticks come every half frame while the buffer is asked to hold four frames, so a few
            // late ticks do not empty it.
            _refill.callOnTimeout([=, this] { fill(*output); });
            _refill.setTimerType(Qt::PreciseTimer);
            _refill.start(AUDIO_FRAME_MS / 2);
        }
    }

private:
    void fill(QIODevice& output)
    {
        // The sink drops its device when it stops, as it does when the speaker is unplugged.
        while (_sink.state() != QAudio::StoppedState && _sink.bytesFree() > 0) {
            // New sound is fetched only once the last frame is fully written, so none is lost when
            // the sink takes part of it.
            if (_unwritten.isEmpty()) {
                const AudioFrame sound = _source();
                _unwritten =
                    _resampler.convert({reinterpret_cast<const char*>(&sound), sizeof sound});
            }
            const qint64 written = output.write(_unwritten);
            // Also reached when the resampler gave nothing for a frame; the next tick then asks
            // for another.
            if (written <= 0)
                return;
            _unwritten.remove(0, written);
        }
    }

    Source _source;
    QAudioSink _sink;
    Resampler _resampler;
    QByteArray _unwritten;
    QTimer _refill;
};

} // namespace

std::shared_ptr<Camera> SystemDevices::openCamera()
{
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    const auto front =
        std::ranges::find(cameras, QCameraDevice::FrontFace, &QCameraDevice::position);
    // Without a front camera the system's default is taken, which is null when there is no camera
    // at all.
    const QCameraDevice device =
        front != cameras.end() ? *front : QMediaDevices::defaultVideoInput();
    return device.isNull() ? nullptr : std::make_shared<SystemCamera>(device, modestFormat(device));
}

std::shared_ptr<Microphone> SystemDevices::openMicrophone()
{
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    return device.isNull() ? nullptr : std::make_shared<SystemMicrophone>(device);
}

std::unique_ptr<Speaker> SystemDevices::openSpeaker(Speaker::Source source)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    return device.isNull() ? nullptr : std::make_unique<SystemSpeaker>(device, std::move(source));
}

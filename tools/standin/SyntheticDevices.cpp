/*
 * Simulates a camera, a microphone and a speaker that share one clock. Each step of advance()
 * emits _tick, and the Running wrapper passes it to the device it extends: the camera draws a
 * picture, the microphone makes a stretch of tone, and the speaker pulls sound from its source
 * into `heard`. The clock is moved by a timer in real time, otherwise by the caller. testPattern
 * and tone depend only on their arguments, so a given time yields the same output again.
 */
#include "SyntheticDevices.h"

#include <QPainter>

#include <complex>
#include <numbers>

namespace standin {
namespace {

double phaseOf(double hertz, qint64 sample)
{
    return 2 * std::numbers::pi * hertz * double(sample) / SAMPLE_RATE;
}

struct PatternCamera : Camera {
    PatternCamera() : Camera(SyntheticDevices::CAMERA_SIZE) {}

    void tick(qint64 time)
    {
        capture(time, [&] { return testPattern(mode().size, time); });
    }
};

struct ToneMicrophone : Microphone {
    void tick(qint64 time) { capture(tone(SyntheticDevices::TONE, time)); }
};

// `heard` refers to the vector in SyntheticDevices, so the sound outlives the speaker, and
// speakers opened later append to the same record.
struct RecordingSpeaker : Speaker {
    RecordingSpeaker(Source source, std::vector<qint16>& heard)
        : source(std::move(source)), heard(heard)
    {
    }

    void tick(qint64)
    {
        const AudioFrame sound = source();
        heard.insert(heard.end(), sound.begin(), sound.end());
        // Keeps the newest SAMPLE_RATE samples. Without the check, a shorter recording would put
        // the end of the erased range before its beginning.
        if (heard.size() > SAMPLE_RATE)
            heard.erase(heard.begin(), heard.end() - SAMPLE_RATE);
    }

    Source source;
    std::vector<qint16>& heard;
};

} // namespace

QImage testPattern(const QSize& size, qint64 time)
{
    const QColor colors[] = {{200, 40, 40}, {40, 200, 40}, {40, 40, 200}, {200, 200, 40}};
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    // Makes each quarter a unit square, so that index 1 lands at column 1, row 0 and index 2 at
    // column 0, row 1.
    painter.scale(size.width() / 2.0, size.height() / 2.0);
    for (int index = 0; index < 4; ++index)
        painter.fillRect(index % 2, index / 2, 1, 1, colors[index]);
    // The disc is given in pixels, so the quarter scale must be gone before it is drawn.
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // The centre swings between 10% and 90% of the width, once in about 3.8 seconds. At 640 by 480
    // that is 64 to 576 with a radius of 60, so the disc stays inside the picture.
    const QPointF centre(size.width() * (0.5 + 0.4 * std::sin(double(time) / 600)),
                         size.height() / 2.0);
    painter.drawEllipse(centre, size.height() / 8.0, size.height() / 8.0);
    return picture;
}

AudioFrame tone(double hertz, qint64 time, double amplitude)
{
    AudioFrame sound;
    // Samples are counted from time zero, not from the start of the frame, so that the wave runs
    // on smoothly from one frame to the next.
    qint64 index = time * SAMPLE_RATE / 1000;
    for (qint16& sample : sound)
        sample = qint16(amplitude * std::sin(phaseOf(hertz, index++)));
    return sound;
}

// Correlates each frame with a rotating unit vector and averages the magnitudes. A matching sine
// of amplitude 8000 sums to about 8000 * FRAME_SAMPLES / 2, which the factor 2 turns back into
// about 8000. Samples after the last whole frame are ignored, and less than one frame gives 0.
double strengthOf(double hertz, const std::vector<qint16>& sound)
{
    // Frame by frame, so that a dropped frame's jump in phase does not cancel the rest.
    const std::size_t frames = sound.size() / FRAME_SAMPLES;
    double total = 0;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        std::complex<double> sum;
        for (int index = 0; index < FRAME_SAMPLES; ++index)
            sum += double(sound[frame * FRAME_SAMPLES + index]) *
                   std::polar(1.0, phaseOf(hertz, index));
        total += 2 * std::abs(sum) / FRAME_SAMPLES;
    }
    return frames ? total / double(frames) : 0;
}

// Adds to a device its subscription to the clock and its place in the count of open devices. The
// device base is built before the subscription, so a tick finds it complete.
template <class Device>
class SyntheticDevices::Running : public Device {
public:
    explicit Running(SyntheticDevices& devices, auto&&... arguments)
        : Device(std::forward<decltype(arguments)>(arguments)...), _devices(devices),
          _ticks(devices._tick.connect([this](qint64 time) { Device::tick(time); }))
    {
        ++_devices._open;
    }

    ~Running() override
    {
        // A shared device may outlive the SyntheticDevices that made it, so the reference is used
        // only while the subscription is active.
        if (_ticks.isActive())
            --_devices._open;
    }

private:
    SyntheticDevices& _devices;
    Subscription _ticks;
};

SyntheticDevices::SyntheticDevices(bool realTime)
{
    _timer.callOnTimeout([this] { advance(AUDIO_FRAME_MS); });
    _timer.setTimerType(Qt::PreciseTimer);
    // The timer needs a running event loop in this thread to fire.
    if (realTime)
        _timer.start(AUDIO_FRAME_MS);
}

void SyntheticDevices::advance(qint64 milliseconds)
{
    // Ticks carry the start time of their frame. A span that is no multiple of AUDIO_FRAME_MS is
    // rounded up to whole frames, and zero emits nothing.
    for (const qint64 end = _time + milliseconds; _time < end; _time += AUDIO_FRAME_MS)
        _tick(_time);
}

std::shared_ptr<Camera> SyntheticDevices::openCamera()
{
    // The flag is read only on opening: clearing it later makes new requests give null but leaves
    // a running camera alone. The microphone and the speaker follow the same rule.
    return hasCamera ? std::make_shared<Running<PatternCamera>>(*this) : nullptr;
}

std::shared_ptr<Microphone> SyntheticDevices::openMicrophone()
{
    return hasMicrophone ? std::make_shared<Running<ToneMicrophone>>(*this) : nullptr;
}

std::unique_ptr<Speaker> SyntheticDevices::openSpeaker(Speaker::Source source)
{
    return hasSpeaker ? std::make_unique<Running<RecordingSpeaker>>(*this, std::move(source), heard)
                      : nullptr;
}

} // namespace standin

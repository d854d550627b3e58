/*
 * Runs the audio and video building blocks on made-up sound and pictures: codecs, mixer, echo
 * canceller, resampler and the surfaces that show a camera. The devices belong to the fixture, and
 * their time moves only when a test calls advance(), so results do not depend on the machine's
 * speed. Sound is judged by the strength of a tone and pictures by a known pattern, since lossy
 * coding rules out comparing exact bytes.
 */
#include "MediaTest.h"

#include "platform/media/AudioCodec.h"
#include "platform/media/AudioMixer.h"
#include "platform/media/EchoCanceller.h"
#include "platform/media/Resampler.h"
#include "platform/media/VideoSurface.h"

#include <QRandomGenerator>

using standin::testPattern;
using standin::tone;

namespace {

constexpr VideoMode MODE{{320, 240}, 15, 65536};

class Codecs : public MediaTest {
protected:
    Codecs() { start({}, false); }

    QByteArray noise(qsizetype size)
    {
        QByteArray bytes(size, 0);
        std::ranges::generate(bytes, [this] { return char(random.generate()); });
        return bytes;
    }

    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    QRandomGenerator random{7};
};

} // namespace

TEST_F(Codecs, EvenNoiseKeepsWithinTheBandwidth)
{
    VideoEncoder encoder(MODE);
    VideoDecoder decoder;
    qsizetype bytes = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const QByteArray pixels = noise(320 * 240);
        // The image uses the bytes of pixels without copying them, so they have to live until
        // encode() returns. Rows of 320 bytes need no padding, as QImage expects rows in multiples
        // of four.
        const QImage picture(reinterpret_cast<const uchar*>(pixels.data()), 320, 240,
                             QImage::Format_Grayscale8);
        const QByteArray payload = encoder.encode(picture, frame * 1000 / 15);
        // The encoder may skip a frame to save bandwidth and then returns nothing, which is the
        // one case where decoding has to fail.
        EXPECT_EQ(decoder.decode(payload), !payload.isEmpty());
        bytes += payload.size();
    }
    // Four seconds, and the one frame by which it may run ahead.
    EXPECT_LT(bytes, 5 * MODE.bytesPerSecond);
    // The lower bound keeps an encoder that skips nearly everything from passing.
    EXPECT_GT(bytes, MODE.bytesPerSecond);
}

TEST_F(Codecs, CorruptFramesAreSkippedAndTheSizeMayChange)
{
    VideoEncoder encoder(MODE);
    VideoDecoder decoder;
    const QByteArray key = encoder.encode(testPattern(MODE.size, 0), 0);
    const QByteArray next = encoder.encode(testPattern(MODE.size, 66), 66);
    // The second frame builds on the first and cannot be decoded alone. It is refused again after
    // the damaged key frame, although the good one was decoded before, and the last good picture
    // stays on show.
    EXPECT_FALSE(decoder.decode(next));
    ASSERT_TRUE(decoder.decode(key));
    EXPECT_FALSE(decoder.decode(key.left(12) + noise(500)));
    EXPECT_FALSE(decoder.decode(next));
    EXPECT_TRUE(showsPattern(decoder.picture()));

    AudioDecoder audio;
    // The results do not matter here; the decoders only have to survive the noise and still take
    // the good frames that follow.
    for (int round = 0; round < 200; ++round) {
        decoder.decode(key.left(random.bounded(12)) + noise(random.bounded(300)));
        decoder.decode(QByteArray::fromHex(round % 2 ? "1700" : "1701") +
                       noise(random.bounded(60)));
        decoder.picture();
        if (round < 5)
            audio.decode(char(0xB2) + noise(20));
    }
    // Both sides are odd and differ from the earlier size, so the decoder has to change its size
    // without being made anew.
    const QSize odd(241, 319);
    ASSERT_TRUE(decoder.decode(VideoEncoder({odd, 15, 65536}).encode(testPattern(odd, 0), 0)));
    EXPECT_EQ(decoder.size(), odd);
    EXPECT_TRUE(showsPattern(decoder.picture()));
    EXPECT_EQ(audio.decode(AudioEncoder(3).encode(tone(440, 0))).empty(), false);
}

TEST_F(Codecs, VoicesAreMixedAndABurstLeavesNoDelay)
{
    {
        AudioMixer::Voice low(AudioMixer::shared());
        AudioMixer::Voice high(AudioMixer::shared());
        EXPECT_EQ(devices->openDevices(), 1);
        // Five seconds of sound arrive before the device has played any. Both tones are heard at
        // once, and after at most 1.3 seconds of playing there is silence, so the rest was thrown
        // away instead of being played late.
        for (qint64 time = 0; time < 5000; time += AUDIO_FRAME_MS) {
            low.push(tone(400, time));
            high.push(tone(1000, time, 4000));
        }
        devices->advance(200);
        EXPECT_NEAR(strengthOf(400, devices->heard), 8000, 100);
        EXPECT_NEAR(strengthOf(1000, devices->heard), 4000, 100);
        devices->advance(1100);
        EXPECT_THAT(devices->heard, testing::Each(0));
    }
    // The device closes with the last voice, at the end of the block above.
    EXPECT_EQ(devices->openDevices(), 0);
}

TEST_F(Codecs, TheEchoGoesAndTheSpeakerInTheRoomStays)
{
    EchoCanceller canceller(128);
    // Starts as 50 ms of silence. Each frame adds its samples at the back and takes as many from
    // the front, so the echo always comes 50 ms after the sound, at half its strength.
    std::deque<qint16> room(SAMPLE_RATE * 50 / 1000);
    const auto listen = [&](int frames, bool speaking) {
        std::vector<qint16> sent;
        for (int frame = 0; frame < frames; ++frame) {
            AudioFrame played;
            std::ranges::generate(played, [&] { return qint16(random.bounded(-6000, 6000)); });
            canceller.notePlayed(played);
            room.insert(room.end(), played.begin(), played.end());
            AudioFrame heard = tone(500, frame * AUDIO_FRAME_MS, speaking ? 8000 : 0);
            for (qint16& sample : heard) {
                sample = qint16(sample + room.front() / 2);
                room.pop_front();
            }
            std::ranges::copy(canceller.cancel(heard), std::back_inserter(sent));
        }
        return sent;
    };
    // The canceller learns the room during these frames, and their output is ignored. Then an echo
    // of up to 3000 must shrink below 100, while a voice of 8000 must keep more than half its
    // strength.
    listen(250, false);
    EXPECT_LT(std::ranges::max(listen(25, false)), 100);
    EXPECT_GT(strengthOf(500, listen(25, true)), 4000);
}

TEST_F(Codecs, SoundSurvivesADevicesOwnFormat)
{
    QAudioFormat device;
    device.setSampleRate(44100);
    device.setChannelCount(2);
    device.setSampleFormat(QAudioFormat::Float);
    Resampler out(Resampler::ownFormat(), device);
    Resampler in(device, Resampler::ownFormat());
    QByteArray bytes;
    for (qint64 time = 0; time < 1000; time += AUDIO_FRAME_MS) {
        const AudioFrame sound = tone(440, time);
        const QByteArray played =
            out.convert({reinterpret_cast<const char*>(&sound), sizeof sound});
        // A device frame has two floats, 8 bytes, so a cut at 13 falls inside a sample. The
        // resampler has to keep the odd bytes for the next call.
        bytes += in.convert(played.left(13));
        bytes += in.convert(played.mid(13));
    }
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    EXPECT_TRUE(holdsTone({samples, samples + bytes.size() / 2}));
}

TEST_F(Codecs, SurfacesShareACameraAndDoNotKeepItRunning)
{
    auto camera = conferenceCamera();
    int frames = 0;
    const Subscription counting = camera->frameChanged.connect([&] { ++frames; });
    VideoSurface square;
    VideoSurface turned;
    square.resize(300, 300);
    turned.resize(400, 200);
    turned.setRotation(90);
    std::vector<QSize> sizes;
    square.frameSizeChanged.connect(&square, [&](const QSize& size) { sizes.push_back(size); });
    square.attach(camera);
    turned.attach(camera);
    EXPECT_EQ(square.videoWidth(), 0);

    devices->advance(2000);
    EXPECT_NEAR(frames, 30, 1);
    // The 320x240 picture is scaled by 300/320 to 300x225, which leaves 37.5 above it. Turned, it
    // is 240x320 and is scaled by 200/320 to 150x200, which leaves 125 at the side.
    EXPECT_EQ(square.pictureRect(), QRectF(0, 37.5, 300, 225));
    EXPECT_EQ(turned.pictureRect(), QRectF(125, 0, 150, 200));
    // The picture covers the rows from 37.5 to 262.5, so the grab takes only the 224 whole rows in
    // between.
    EXPECT_TRUE(showsPattern(square.grab({0, 38, 300, 224}).toImage()));
    EXPECT_TRUE(showsPattern(
        turned.grab({125, 0, 150, 200}).toImage().transformed(QTransform().rotate(-90))));

    square.attach(nullptr);
    EXPECT_THAT(sizes, ElementsAre(QSize(320, 240), QSize(0, 0)));
    // One surface is still attached, yet the device must close, so a surface may not own its
    // camera. It must also still paint once the camera is gone.
    camera.reset();
    EXPECT_EQ(devices->openDevices(), 0);
    turned.grab();
}

// What the media tests share: a run with synthetic devices, and a client that keeps a record.
#pragma once

#include "platform/base/Clock.h"
#include "platform/device/Runtime.h"
#include "platform/media/MediaConnection.h"
#include "platform/media/MediaStream.h"
#include "standin/SyntheticDevices.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

using standin::strengthOf;
using standin::SyntheticDevices;
using testing::ElementsAre;

struct MediaClient {
    MediaConnection connection;
    std::vector<MediaStatus::Kind> statuses;
    // Declared last, so it ends before the list it fills and the connection it listens to. The
    // handler holds this, so a client must not be moved or copied.
    Subscription listening = connection.statusChanged.connect(
        [this](const MediaStatus& status) { statuses.push_back(status.kind); });

    // Does not wait for the server. The caller has to keep the pointer, since dropping it destroys
    // the stream.
    std::shared_ptr<MediaStream> play(const QString& name)
    {
        auto stream = std::make_shared<MediaStream>(connection);
        stream->play(name);
        return stream;
    }

    /// Returns once the server has accepted the stream.
    std::shared_ptr<MediaStream> publish(const QString& name)
    {
        auto stream = std::make_shared<MediaStream>(connection);
        bool started = false;
        // The first status ends the wait, whichever it is.
        const Subscription watching = stream->statusChanged.connect([&] { started = true; });
        stream->publish(name);
        EXPECT_TRUE(eventually([&] { return started; })) << name;
        return stream;
    }
};

class MediaTest : public testing::Test {
protected:
    // Has to run before a test uses devices or runtime, which are empty until then.
    void start(const QStringList& arguments = {}, bool realTime = true)
    {
        runtime.emplace(LaunchOptions::parse(arguments));
        devices = std::make_shared<SyntheticDevices>(realTime);
        MediaDevices::install(devices);
    }

    // Lets pending work finish while the fixture's members still exist.
    void TearDown() override { settle(); }

    std::shared_ptr<Camera> conferenceCamera()
    {
        auto camera = devices->openCamera();
        camera->setMode(320, 240, 15);
        camera->setBandwidth(65536);
        return camera;
    }

    // Declared first, so it is there before the runtime starts and outlasts it.
    ManualClock clock;
    std::shared_ptr<SyntheticDevices> devices;
    std::optional<Runtime> runtime;
};

/// Whether the picture has the four quarters of the test pattern.
inline bool showsPattern(const QImage& picture)
{
    if (picture.isNull())
        return false;
    const QImage expected = standin::testPattern(picture.size(), 0);
    return std::ranges::all_of(std::array{0, 1, 2, 3}, [&](int quarter) {
        // Takes columns at 1/4 and 3/4 and rows at 1/6 and 5/6. For 320 by 240 that gives (80,
        // 40), (240, 40), (80, 200) and (240, 200), well away from the edges between quarters.
        const QPoint point(picture.width() * (1 + quarter % 2 * 2) / 4,
                           picture.height() * (1 + quarter / 2 * 4) / 6);
        const QRgb a = picture.pixel(point);
        const QRgb b = expected.pixel(point);
        // Each colour channel may be off by up to 24, which leaves room for lossy video.
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                         std::abs(qBlue(a) - qBlue(b))}) < 25;
    });
}

inline bool holdsTone(const std::vector<qint16>& sound, double hertz = SyntheticDevices::TONE)
{
    const double strength = strengthOf(hertz, sound);
    // Asks for half a second of sound. The comparison with a pitch 1.6 times as high keeps loud
    // noise from passing as the tone.
    return sound.size() >= SAMPLE_RATE / 2 && strength > 1000 &&
           strength > 5 * strengthOf(hertz * 1.6, sound);
}

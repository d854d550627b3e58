// What a conference costs the event thread, and what a stalled link does to it.
#include "bench/Budget.h"
#include "platform/device/Runtime.h"
#include "platform/media/MediaConnection.h"
#include "platform/media/MediaStream.h"
#include "platform/media/RtmpLink.h"
#include "platform/media/VideoSurface.h"
#include "standin/MediaServer.h"
#include "standin/Server.h"
#include "standin/SyntheticDevices.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>

#include <ctime>

namespace {

constexpr int PARTICIPANTS = 7;

// Reads the clock of the calling thread alone, so waiting in the event loop adds nothing and work
// on other threads is left out. Callers take the difference of two readings.
double threadSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

// Waits inside a nested event loop, so that sockets and timers are still served. A plain sleep
// would hold them up for the whole time.
void runFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void oneSecond(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(1);
}

/// The processor time of one second in which seven participants are played and shown, and the own
/// camera and microphone are published.
void conferenceSecond(benchmark::State& state)
{
    standin::Server server;
    const Runtime runtime(LaunchOptions::parse(server.clientArguments()));
    const auto devices = std::make_shared<standin::SyntheticDevices>();
    MediaDevices::install(devices);
    MediaConnection connection;
    connection.connect("rtmp://velto.example/NorbelCommunicationServer", {"room", "super_user"});
    runFor(500);

    const auto camera = devices->openCamera();
    camera->setMode(320, 240, 15);
    camera->setBandwidth(65536);
    const auto microphone = devices->openMicrophone();
    microphone->setEncodeQuality(3);
    microphone->cancelEcho(128);
    MediaStream own(connection);
    own.publish("own");
    own.attachCamera(camera);
    own.attachMicrophone(microphone);

    std::vector<std::shared_ptr<MediaStream>> streams;
    std::array<VideoSurface, PARTICIPANTS> surfaces;
    for (VideoSurface& surface : surfaces) {
        const QString id =
            server.media().addColleague({.room = "room", .sendsVideo = true, .sendsAudio = true});
        // Audio comes first and video second, because streams.back() below must be the video
        // stream that the surface shows.
        for (const QString kind : {"audio", "video"})
            streams.emplace_back(std::make_shared<MediaStream>(connection))
                ->play(kind + "Data_room_" + id);
        surface.attach(streams.back());
        surface.resize(240, 180);
        surface.show();
    }
    // Two seconds of play keep the start of the streams out of the measurement. The check after it
    // stops an idle conference from meeting the budget merely because it had nothing to do.
    runFor(2000);
    if (surfaces.back().videoWidth() == 0 || devices->heard.empty())
        return state.SkipWithError("nothing is being played");

    for (auto _ : state) {
        const double before = threadSeconds();
        runFor(1000);
        state.SetIterationTime(threadSeconds() - before);
    }
}

/// Offers a minute of video at the full bandwidth to a peer that reads nothing. The time is how
/// long that bandwidth needs for what is then queued in the client ahead of a remote call.
void callDelayAfterStall(benchmark::State& state)
{
    constexpr int BANDWIDTH = 65536;
    constexpr int FRAMES_PER_SECOND = 15;
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    SocketPtr socket(new QTcpSocket);
    socket->connectToHost(QHostAddress::LocalHost, server.serverPort());
    socket->waitForConnected();
    server.waitForNewConnection(1000);
    RtmpLink link(std::move(socket));
    QTcpSocket* peer = server.nextPendingConnection();
    // With room for one byte, Qt stops draining the socket, so the system's buffers fill up and
    // what follows has to wait in the client.
    peer->setReadBufferSize(1);
    // The peer's half of the RTMP handshake: the version byte, then two blocks of 1536 bytes.
    peer->write(char(3) + QByteArray(2 * 1536, 0));
    runFor(100);

    // 65536 / 15 gives 4369 bytes a frame, so the 900 frames offered come to about 3.9 MB.
    const RtmpMessage frame{RtmpMessage::Video, 1, 0, QByteArray(BANDWIDTH / FRAMES_PER_SECOND, 0)};
    for (auto _ : state) {
        for (int count = 0; count < 60 * FRAMES_PER_SECOND; ++count) {
            if (link.hasRoomFor(RtmpMessage::Video))
                link.send(frame);
            QCoreApplication::processEvents();
        }
        state.counters["queued bytes"] = double(link.backlog());
        // A backlog of 6554 bytes, for example, counts as 0.1 seconds.
        state.SetIterationTime(double(link.backlog()) / BANDWIDTH);
    }
}

BENCHMARK(oneSecond)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(conferenceSecond)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(callDelayAfterStall)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
const Budget conference("conferenceSecond", "oneSecond", 0.25);
const Budget stall("callDelayAfterStall", "oneSecond", 0.15);

} // namespace

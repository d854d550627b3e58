// The client against a server whose every byte the test chooses.
#include "MediaTest.h"

#include "platform/media/RtmpChunks.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <sys/socket.h>

namespace {

using enum MediaStatus::Kind;

// One version byte and two blocks of 1536 bytes, 3073 in all, which is what either side sends in
// an RTMP handshake.
constexpr int HANDSHAKE_SIZE = 1 + 2 * 1536;

// Plays the server's end of one socket by hand. Replies go through writer, and what the client
// sends comes back through reader, so a test must take both steps itself.
class HostileServer : public MediaTest {
protected:
    HostileServer()
    {
        // False leaves the synthetic devices' time to the test, which moves it with
        // devices->advance().
        start({}, false);
        // No port is given, so the system picks a free one, and accept() reads it back with
        // serverPort().
        server.listen(QHostAddress::LocalHost);
    }

    // Stops before the handshake, so the test decides what the client hears first. It also deletes
    // the previous peer, which ends an earlier client's link; wait for that client's outcome
    // before accepting another.
    void accept(MediaClient& client)
    {
        client.connection.connect(QString("rtmp://127.0.0.1:%1/app").arg(server.serverPort()));
        WAIT_FOR(server.hasPendingConnections());
        peer.reset(server.nextPendingConnection());
    }

    /// A server's bytes up to its acceptance of the connection.
    QByteArray welcome()
    {
        // Version 3 and 3072 filler bytes, then the result for transaction 1, the number of the
        // client's connect call.
        return char(3) + QByteArray(HANDSHAKE_SIZE - 1, 0) +
               writer.write(RtmpCommand{"_result", 1}.toMessage());
    }

    void connect(MediaClient& client)
    {
        accept(client);
        peer->write(welcome());
        WAIT_FOR(client.connection.isConnected() && peer->bytesAvailable() >= HANDSHAKE_SIZE);
        // The reader understands chunks and not the handshake. The wait above makes sure that the
        // whole handshake is here, since skip drops no more than has arrived.
        peer->skip(HANDSHAKE_SIZE);
    }

    void send(const RtmpMessage& message) { peer->write(writer.write(message)); }

    /// Reads on until the client has sent this message.
    bool receives(const RtmpMessage& wanted)
    {
        // What is read stays in received, so a message that came before this call is found too,
        // and several expectations may be checked in either order.
        return eventually([&] {
            reader.feed(peer->readAll());
            while (const auto message = reader.next())
                received.push_back(*message);
            return std::ranges::count(received, wanted) > 0;
        });
    }

    QTcpServer server;
    // Declared after server and so destroyed before it. The server is the socket's QObject parent
    // and would otherwise delete it a first time.
    std::unique_ptr<QTcpSocket> peer;
    ChunkWriter writer;
    ChunkReader reader;
    std::vector<RtmpMessage> received;
};

} // namespace

TEST_F(HostileServer, ACutAtAnyByteEndsInOneStatus)
{
    const QByteArray accepted = welcome();
    const QByteArray bytes = accepted + writer.write(RtmpCommand{"onBWDone"}.toMessage());
    // Within the handshake's filler one byte is like another.
    for (qsizetype cut = 0; cut <= bytes.size(); cut += cut < HANDSHAKE_SIZE - 1 ? 256 : 1) {
        // The cuts fall at 0, 256 and so on to 3072, which is 12 steps, and from there at each
        // byte through both messages to the uncut whole.
        MediaClient client;
        accept(client);
        peer->write(bytes.left(cut));
        // shutdown works on the descriptor, beneath Qt's write buffer, so the bytes must have left
        // that buffer first.
        peer->flush();
        // A full close would reset the connection, and the client might lose what was sent.
        shutdown(int(peer->socketDescriptor()), SHUT_WR);
        WAIT_FOR(!client.statuses.empty() && !client.connection.isConnected());
        settle();
        // A connect timeout that was still running would fire here and add a second status.
        clock.advance(MediaConnection::CONNECT_TIMEOUT_MS);
        const auto expected =
            cut < accepted.size() ? std::vector{Failed} : std::vector{Succeeded, Closed};
        EXPECT_EQ(client.statuses, expected) << cut;
    }
}

TEST_F(HostileServer, NonsenseAndSilenceEndInOneStatus)
{
    MediaClient webServed;
    accept(webServed);
    // These 26 bytes are far short of a handshake and the clock stands still, so the client has to
    // fail on the content alone.
    peer->write("HTTP/1.1 400 Bad Request\r\n");
    WAIT_FOR(!webServed.statuses.empty());

    MediaClient flooded;
    connect(flooded);
    // Comes after the acceptance, so the outcome is IOError following Succeeded, and not Failed.
    peer->write(QByteArray::fromHex("05 000000 ffffff 09 01000000"));
    WAIT_FOR(!flooded.connection.isConnected());

    MediaClient ignored;
    accept(ignored);
    // This client was sent nothing, so the timeout is what ends its wait.
    clock.advance(MediaConnection::CONNECT_TIMEOUT_MS);
    settle();
    // Checked last, so that the clock's step would also reveal a second status of the two earlier
    // clients.
    EXPECT_THAT(webServed.statuses, ElementsAre(Failed));
    EXPECT_THAT(flooded.statuses, ElementsAre(Succeeded, IOError));
    EXPECT_THAT(ignored.statuses, ElementsAre(Failed));
}

TEST_F(HostileServer, PingsWindowsAndCallsAreAnswered)
{
    MediaClient client;
    client.connection.onCall("onBWCheck", [](const AmfArray&) { return 0; });
    connect(client);
    // A command whose payload breaks off. The answers awaited below show that the connection
    // outlives it.
    send({RtmpMessage::Command, 0, 0, "\x02\xff\xff truncated"});
    send(RtmpMessage::userControl(RtmpMessage::PingRequest, {77}));
    RtmpMessage check = RtmpCommand{"onBWCheck", 5}.toMessage();
    check.type = RtmpMessage::Amf3Command;
    // This kind of command has one more byte before its values. The answer is expected in the
    // plain form, with the same transaction 5 and the handler's 0.
    check.payload.prepend('\0');
    send(check);
    EXPECT_TRUE(receives(RtmpMessage::userControl(RtmpMessage::PingResponse, {77})));
    EXPECT_TRUE(receives(RtmpCommand{"_result", 5, {0}}.toMessage()));

    // Few bytes follow, so new traffic cannot fill this window. The 3073 bytes of the handshake
    // have already exceeded it.
    send(RtmpMessage::control(RtmpMessage::WindowSize, 1000));
    send(RtmpMessage::userControl(RtmpMessage::PingRequest, {78}));
    WAIT_FOR(receives(RtmpMessage::userControl(RtmpMessage::PingResponse, {78})) &&
             std::ranges::count(received, RtmpMessage::Acknowledgement, &RtmpMessage::type));
}

TEST_F(HostileServer, AStalledLinkDropsVideoAndKeepsCalls)
{
    constexpr int BUFFER = 4096;
    MediaClient client;
    connect(client);
    MediaStream stream(client.connection);
    bool started = false;
    const Subscription watching = stream.statusChanged.connect([&] { started = true; });
    stream.publish("video");
    // Answers the stream's request for an id, the first call after connect, with 1. The onStatus
    // below is addressed to that stream.
    send(RtmpCommand{"_result", 2, {1}}.toMessage());
    send(RtmpCommand{"onStatus", 0, {AmfValue::object({{"code", "NetStream.Publish.Start"}})}}
             .toMessage(1));
    WAIT_FOR(started);

    // Nothing reads the peer during the loop. Qt stops at 4096 bytes, then the system's small
    // buffer fills, and the client can send no more.
    peer->setReadBufferSize(BUFFER);
    peer->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, BUFFER);
    const auto camera = conferenceCamera();
    stream.attachCamera(camera);
    for (int second = 0; second < 60; ++second) {
        devices->advance(1000);
        settle();
    }
    client.connection.call("urgent");
    // Zero lifts Qt's limit, so that receives() can drain what was held back.
    peer->setReadBufferSize(0);
    peer->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 64 * BUFFER);
    ASSERT_TRUE(receives(RtmpCommand{"urgent"}.toMessage()));

    qsizetype bytes = 0;
    for (const RtmpMessage& message : received)
        bytes += message.payload.size();
    // Little more than the receiver's own first window, of the 900 frames that were taken.
    EXPECT_LT(bytes, 100'000);
    EXPECT_LT(received.size(), 450u);

    // Three frames at 15 a second. The message before "done" must be one of them, which shows that
    // video resumes after the stall.
    devices->advance(200);
    client.connection.call("done");
    ASSERT_TRUE(receives(RtmpCommand{"done"}.toMessage()));
    EXPECT_EQ(received.end()[-2].type, RtmpMessage::Video);
    // One decoder takes the video in order, so the frames that were dropped must leave a sequence
    // it can still follow.
    VideoDecoder decoder;
    for (const RtmpMessage& message : received)
        ASSERT_TRUE(message.type != RtmpMessage::Video || decoder.decode(message.payload));
}

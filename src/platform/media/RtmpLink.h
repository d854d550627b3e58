// One end of an RTMP conversation over a connected socket: the handshake, the chunks and the
// protocol's own housekeeping, which are the same for both ends. Any handler may destroy the link.
#pragma once

#include "platform/base/Signal.h"
#include "platform/media/RtmpChunks.h"

#include <QObject>

class QTcpSocket;

/// A socket may be dropped from inside one of its own signals.
struct SocketCloser {
    void operator()(QTcpSocket* socket) const;
};
using SocketPtr = std::unique_ptr<QTcpSocket, SocketCloser>;

class RtmpLink : public QObject {
public:
    enum class Ending { Closed, ProtocolError };

    /// Begins the handshake.
    explicit RtmpLink(SocketPtr socket);

    /// The handshake is done, and messages may be sent.
    Signal<> ready;
    Signal<RtmpMessage> received;
    /// Once, last, and never from inside `send`.
    Signal<Ending> ended;

    /// Always goes out. A peer that leaves megabytes unread ends the link.
    void send(const RtmpMessage& message);
    /// False while the peer is not keeping up. Live media is then dropped, video first, so that
    /// calls never wait behind it.
    bool hasRoomFor(RtmpMessage::Type type) const;
    /// The bytes that the system has not taken yet.
    qint64 backlog() const;

private:
    enum class Stage { AwaitingGreeting, AwaitingEcho, Open, Ended };

    void read();
    void shakeHands();
    /// Delivers the message, or each of an aggregate's, until the link is destroyed.
    void deliverAll(const RtmpMessage& message);
    void deliver(const RtmpMessage& message);
    void write(const QByteArray& bytes);
    void end(Ending ending);

    SocketPtr _socket;
    Stage _stage = Stage::AwaitingGreeting;
    ChunkReader _reader;
    ChunkWriter _writer;
    quint32 _bytesRead = 0;
    quint32 _bytesAcknowledged = 0;
    quint32 _window;
    Lifetime _lifetime;
};

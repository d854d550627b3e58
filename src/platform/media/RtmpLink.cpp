#include "platform/media/RtmpLink.h"

#include <QRandomGenerator>
#include <QSslSocket>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {

constexpr char VERSION = 3;
constexpr int GREETING_SIZE = 1536;
constexpr quint32 CHUNK_SIZE = 4096;
constexpr quint32 DEFAULT_WINDOW = 2'500'000;
constexpr qint64 READ_BUFFER = 256 << 10;

constexpr int SYSTEM_BACKLOG = 8 << 10;
constexpr qint64 VIDEO_BACKLOG = 2 << 10;
constexpr qint64 AUDIO_BACKLOG = 8 << 10;
constexpr qint64 MAX_BACKLOG = 8 << 20;

QByteArray greeting()
{
    // A time and a version of 0 ask for the plain handshake.
    QByteArray bytes = VERSION + QByteArray(8, 0);
    while (bytes.size() <= GREETING_SIZE)
        appendBigEndian(bytes, QRandomGenerator::global()->generate(), 4);
    return bytes;
}

} // namespace

void SocketCloser::operator()(QTcpSocket* socket) const
{
    socket->blockSignals(true);
    socket->deleteLater();
}

RtmpLink::RtmpLink(SocketPtr socket) : _socket(std::move(socket)), _window(DEFAULT_WINDOW)
{
    _socket->setReadBufferSize(READ_BUFFER);
    _socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    _socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    // Left alone, the system would queue a minute of video before we noticed a stall.
    setsockopt(int(_socket->socketDescriptor()), IPPROTO_TCP, TCP_NOTSENT_LOWAT, &SYSTEM_BACKLOG,
               sizeof SYSTEM_BACKLOG);

    connect(_socket.get(), &QIODevice::readyRead, this, [this] { read(); });
    // Queued, so that what arrived before the end is still read, and `send` stays free of it.
    const auto onClosed = [this] { end(Ending::Closed); };
    connect(_socket.get(), &QAbstractSocket::disconnected, this, onClosed, Qt::QueuedConnection);
    connect(_socket.get(), &QAbstractSocket::errorOccurred, this, onClosed, Qt::QueuedConnection);
    write(greeting());
}

void RtmpLink::send(const RtmpMessage& message)
{
    if (_stage != Stage::Open)
        return;
    if (backlog() > MAX_BACKLOG)
        return end(Ending::Closed);
    write(_writer.write(message));
}

bool RtmpLink::hasRoomFor(RtmpMessage::Type type) const
{
    return _stage == Stage::Open &&
           backlog() <= (type == RtmpMessage::Video ? VIDEO_BACKLOG : AUDIO_BACKLOG);
}

qint64 RtmpLink::backlog() const
{
    // A secure socket encrypts all that was written on the next turn of the event loop.
    const auto* secure = qobject_cast<const QSslSocket*>(_socket.get());
    return secure ? secure->encryptedBytesToWrite() : _socket->bytesToWrite();
}

void RtmpLink::read()
{
    const auto alive = _lifetime.watch();
    if (_stage < Stage::Open)
        shakeHands();
    if (!alive || _stage != Stage::Open || !_socket->isOpen())
        return;

    const QByteArray bytes = _socket->readAll();
    _bytesRead += quint32(bytes.size());
    _reader.feed(bytes);
    while (true) {
        const std::optional<RtmpMessage> message = _reader.next();
        if (!message)
            break;
        deliverAll(*message);
        if (!alive)
            return;
    }
    if (_reader.failed()) {
        end(Ending::ProtocolError);
    } else if (_bytesRead - _bytesAcknowledged >= _window) {
        _bytesAcknowledged = _bytesRead;
        send(RtmpMessage::control(RtmpMessage::Acknowledgement, _bytesRead));
    }
}

void RtmpLink::shakeHands()
{
    if (_stage == Stage::AwaitingGreeting) {
        if (_socket->bytesAvailable() > 0 && _socket->peek(1)[0] != VERSION)
            return end(Ending::ProtocolError);
        if (_socket->bytesAvailable() <= GREETING_SIZE)
            return;
        _stage = Stage::AwaitingEcho;
        write(_socket->read(1 + GREETING_SIZE).mid(1));
    }
    if (_socket->bytesAvailable() < GREETING_SIZE)
        return;
    // Not compared with our greeting: many servers answer with bytes of their own.
    _socket->skip(GREETING_SIZE);
    _bytesRead = 1 + 2 * GREETING_SIZE;
    _stage = Stage::Open;
    send(RtmpMessage::control(RtmpMessage::SetChunkSize, CHUNK_SIZE));
    ready();
}

void RtmpLink::deliverAll(const RtmpMessage& message)
{
    if (message.type != RtmpMessage::Aggregate)
        return deliver(message);
    const auto alive = _lifetime.watch();
    for (const RtmpMessage& part : message.unpackAggregate()) {
        deliver(part);
        if (!alive)
            return;
    }
}

void RtmpLink::deliver(const RtmpMessage& message)
{
    const quint32 value = readBigEndian(message.payload, 0, 4);
    if (message.type == RtmpMessage::WindowSize) {
        _window = std::max(value, 1u);
    } else if (message.type == RtmpMessage::PeerBandwidth) {
        send(RtmpMessage::control(RtmpMessage::WindowSize, value));
    } else if (message.type == RtmpMessage::UserControl) {
        if (readBigEndian(message.payload, 0, 2) == RtmpMessage::PingRequest) {
            send(RtmpMessage::userControl(RtmpMessage::PingResponse,
                                          {readBigEndian(message.payload, 2, 4)}));
        }
    } else if (message.type > RtmpMessage::PeerBandwidth) {
        received(message);
    }
}

void RtmpLink::write(const QByteArray& bytes)
{
    if (_socket->state() != QAbstractSocket::ConnectedState)
        return;
    _socket->write(bytes);
    // What is left after this is a true backlog. Flushing a secure socket would also read from it,
    // inside our caller; that one is written when the event loop is reached.
    if (!qobject_cast<QSslSocket*>(_socket.get()))
        _socket->flush();
}

void RtmpLink::end(Ending ending)
{
    if (std::exchange(_stage, Stage::Ended) != Stage::Ended)
        QMetaObject::invokeMethod(
            this, [this, ending] { ended(ending); }, Qt::QueuedConnection);
}

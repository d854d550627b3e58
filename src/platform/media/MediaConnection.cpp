/*
 * Connects to a media server in stages: `dial` opens the socket, `startLink` hands it to an
 * RtmpLink, and the link's `ready` sends the "connect" command, whose answer makes the connection
 * usable. Afterwards `receive` sorts messages into answers to own calls, calls from the server and
 * messages for streams. One deadline covers all stages up to the answer. Every ending goes through
 * `finish`, which closes first and reports last, because a handler may reconnect or destroy the
 * object.
 */
#include "platform/media/MediaConnection.h"

#include "platform/base/Convert.h"
#include "platform/base/Word.h"
#include "platform/device/Runtime.h"
#include "platform/media/RtmpLink.h"

#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QUrl>

namespace {

constexpr Word SUCCESS{"NetConnection.Connect.Success"};
constexpr Word REJECTED{"NetConnection.Connect.Rejected"};
constexpr Word FAILED{"NetConnection.Connect.Failed"};
constexpr Word CLOSED{"NetConnection.Connect.Closed"};
constexpr Word HANDSHAKE_FAILED{"NetConnection.Connect.SSLHandshakeFailed"};
constexpr Word CALL_FAILED{"NetConnection.Call.Failed"};

constexpr int RTMP_PORT = 1935;
constexpr int RTMPS_PORT = 443;

RtmpCommand connectCommand(const QUrl& url, AmfArray arguments)
{
    constexpr int SPEEX = 0x0800;
    constexpr int SORENSON_AND_H264 = 0x0084;
    // The transaction number 1 must match the entry that `connect` puts into `_awaited`. The
    // application is the path without its slash, so "/app/room" becomes "app/room".
    return {"connect", 1, std::move(arguments),
            AmfValue::object({{"app", url.path().mid(1)},
                              {"tcUrl", url.toString()},
                              {"fpad", false},
                              {"audioCodecs", SPEEX},
                              {"videoCodecs", SORENSON_AND_H264},
                              {"objectEncoding", 0}})};
}

QSslSocket* newSecureSocket(const QString& caFile)
{
    auto* socket = new QSslSocket;
    if (!caFile.isEmpty()) {
        QSslConfiguration configuration = socket->sslConfiguration();
        configuration.setCaCertificates(QSslCertificate::fromPath(caFile));
        socket->setSslConfiguration(configuration);
    }
    socket->setPeerVerifyMode(QSslSocket::VerifyPeer);
    return socket;
}

} // namespace

/// The socket until it is connected and, for RTMPS, encrypted.
struct MediaConnection::Dialling : QObject {
    SocketPtr socket;
    bool inSecureHandshake = false;
};

MediaConnection::MediaConnection() = default;
MediaConnection::~MediaConnection() = default;

void MediaConnection::connect(const QString& address, AmfArray arguments)
{
    close();
    const QUrl url(address);
    if ((url.scheme() != "rtmp" && url.scheme() != "rtmps") || url.host().isEmpty()) {
        // Deferred, so that the status is not reported from inside `connect`. A `close` before
        // then cancels it.
        _refusal = callLater([this] { finish(MediaStatus::SecurityError, FAILED); });
        return;
    }
    // Number 1 belongs to the connect command, so later calls that want a result count from 2.
    _lastTransaction = 1;
    _awaited[1] = [this](bool succeeded, const AmfValue& info) {
        onConnectStatus(succeeded, info);
    };
    _deadline.start(CONNECT_TIMEOUT_MS,
                    [this] { fail(_dialling && _dialling->inSecureHandshake); });
    dial(url, connectCommand(url, std::move(arguments)));
}

void MediaConnection::close()
{
    // Tells `answer` and `fail`, if a handler of theirs led here, that their session is over.
    _session.renew();
    _deadline.stop();
    _refusal.cancel();
    // Calls still waiting are dropped without a word to their result handlers.
    _awaited.clear();
    _dialling.reset();
    _link.reset();
    _connected = false;
}

void MediaConnection::call(const QString& name, AmfArray arguments, ResultHandler onResult)
{
    if (!_connected)
        return;
    // Transaction 0 tells the server that no answer is wanted.
    const qint32 transaction = onResult ? ++_lastTransaction : 0;
    if (onResult)
        _awaited[transaction] = std::move(onResult);
    _link->send(RtmpCommand{name, double(transaction), std::move(arguments)}.toMessage());
}

void MediaConnection::dial(const QUrl& url, const RtmpCommand& greeting)
{
    const LaunchOptions& options = Runtime::current().options();
    const bool secure = url.scheme() == "rtmps";
    // A port missing from the address becomes 443 for RTMPS or 1935 for RTMP before the route is
    // looked up, so a rule sees the actual number.
    const auto [host, port] = options.route(url.host(), url.port(secure ? RTMPS_PORT : RTMP_PORT));

    _dialling = std::make_unique<Dialling>();
    Dialling* dialling = _dialling.get();
    QTcpSocket* socket = secure ? newSecureSocket(options.caFile) : new QTcpSocket;
    dialling->socket.reset(socket);
    // A proxy would look for the end of a route on its own machine.
    if (!_negotiatesProxy || host != url.host())
        socket->setProxy(QNetworkProxy::NoProxy);

    // Queued, because a socket can fail inside the call that connects it.
    QObject::connect(
        socket, &QAbstractSocket::errorOccurred, dialling,
        [this, dialling] { fail(dialling->inSecureHandshake); }, Qt::QueuedConnection);
    const auto start = [this, greeting] { startLink(greeting); };
    if (auto* secureSocket = qobject_cast<QSslSocket*>(socket)) {
        // From here until encryption is complete, an error counts as a failed handshake. Before
        // this it is an ordinary failure to connect.
        QObject::connect(socket, &QAbstractSocket::connected, dialling,
                         [dialling] { dialling->inSecureHandshake = true; });
        QObject::connect(secureSocket, &QSslSocket::encrypted, dialling, start);
        // The last argument is the name that the certificate must match: the host of the address,
        // even when a route leads elsewhere.
        secureSocket->connectToHostEncrypted(host, quint16(port), url.host());
    } else {
        QObject::connect(socket, &QAbstractSocket::connected, dialling, start);
        socket->connectToHost(host, quint16(port));
    }
}

void MediaConnection::startLink(const RtmpCommand& greeting)
{
    _link = std::make_unique<RtmpLink>(std::move(_dialling->socket));
    RtmpLink* link = _link.get();
    // The greeting is copied into the handler, as it has to wait until the link is ready.
    link->ready.connect(link, [link, greeting] { link->send(greeting.toMessage()); });
    link->received.connect(link, [this](const RtmpMessage& message) { receive(message); });
    link->ended.connect(link, [this](RtmpLink::Ending ending) {
        // The same event means a failed attempt before the connect command has succeeded, and a
        // lost connection after it.
        if (!_connected)
            fail(false);
        else
            finish(ending == RtmpLink::Ending::Closed ? MediaStatus::Closed : MediaStatus::IOError,
                   CLOSED);
    });
    // The socket now belongs to the link. Destroying its former holder also ends the connections
    // made in `dial`, so a socket error no longer calls `fail` from there.
    _dialling.reset();
}

void MediaConnection::receive(const RtmpMessage& message)
{
    // Stream 0 carries the connection's own commands, and the others belong to the media streams.
    if (message.streamId != 0)
        return _streamMessage(message);
    const std::optional<RtmpCommand> command = RtmpCommand::from(message);
    if (!command)
        return;

    if (command->name == "_result" || command->name == "_error") {
        // The entry leaves the map before its handler runs, so the handler may close the
        // connection or make new calls. An answer to an unknown transaction, or a second one to
        // the same, is ignored.
        if (const auto awaited = _awaited.extract(toInt32(command->transaction)))
            awaited.mapped()(command->name == "_result", command->argument(0));
    } else if (command->name == "onStatus") {
        if (command->argument(0)["code"].toString() == REJECTED)
            finish(MediaStatus::Rejected, REJECTED);
    } else if (command->name == "close" && _connected) {
        finish(MediaStatus::Closed, CLOSED);
    } else {
        answer(*command);
    }
}

void MediaConnection::onConnectStatus(bool succeeded, const AmfValue& info)
{
    // A server can also refuse inside a "_result", by giving its information the level "error".
    if (!succeeded || info["level"].toString() == "error")
        return finish(MediaStatus::Rejected, REJECTED);
    _deadline.stop();
    _connected = true;
    statusChanged({MediaStatus::Succeeded, SUCCESS});
}

void MediaConnection::answer(const RtmpCommand& command)
{
    // The handler may close or destroy the connection. The watch shows this afterwards, before
    // `_link` is touched.
    const auto session = _session.watch();
    // This stands as the reply when no handler has the command's name.
    RtmpCommand reply{"_error",
                      command.transaction,
                      {AmfValue::object({{"level", "error"}, {"code", CALL_FAILED}})}};
    if (const auto found = _handlers.find(command.name); found != _handlers.end()) {
        // A copy, because the handler may replace its own entry or destroy the map while it runs.
        const Handler handler = found->second;
        reply.name = "_result";
        reply.arguments = {handler(command.arguments)};
    }
    // A transaction of 0 means that the server expects no reply.
    if (session && command.transaction > 0)
        _link->send(reply.toMessage());
}

void MediaConnection::fail(bool inSecureHandshake)
{
    if (inSecureHandshake) {
        // Two reports follow each other here. If the first one's handler closes, reconnects or
        // destroys the connection, the second is left out, as it would hit the new session or a
        // dead object.
        const auto session = _session.watch();
        statusChanged({MediaStatus::SecureHandshakeFailed, HANDSHAKE_FAILED});
        if (!session)
            return;
    }
    finish(MediaStatus::Failed, FAILED);
}

void MediaConnection::finish(MediaStatus::Kind kind, const QString& code)
{
    close();
    statusChanged({kind, code});
}

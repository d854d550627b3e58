// A connection to a real-time media server over RTMP or RTMPS, with remote calls in both
// directions. `MediaStream`s travel on it. Any handler may close or destroy the connection.
#pragma once

#include "platform/base/Signal.h"
#include "platform/base/Timer.h"
#include "platform/net/AmfValue.h"

#include <map>

class QUrl;
class RtmpLink;
struct RtmpCommand;
struct RtmpMessage;

struct MediaStatus {
    enum Kind {
        Succeeded,
        /// The only one that another follows at once: `Failed`.
        SecureHandshakeFailed,
        // Each of these ends the connection.
        Rejected,
        Failed,        ///< before it had succeeded
        Closed,        ///< after it had succeeded
        IOError,       ///< the server stopped speaking the protocol
        SecurityError, ///< the address is not one of a media server
    };

    Kind kind;
    /// The protocol's word for it, such as "NetConnection.Connect.Closed". Never holds an address.
    QString code;
};

class MediaConnection {
public:
    static constexpr int CONNECT_TIMEOUT_MS = 20'000;

    /// Its result answers the server, if that asked for an answer.
    using Handler = std::function<AmfValue(const AmfArray& arguments)>;
    using ResultHandler = std::function<void(bool succeeded, const AmfValue& result)>;

    MediaConnection();
    ~MediaConnection();

    /// Never from inside `connect` or `close`.
    Signal<MediaStatus> statusChanged;

    /// Lets the system's proxy settings choose between a direct connection and a tunnel.
    void setProxyNegotiation(bool automatic) { _negotiatesProxy = automatic; }
    /// Closes first. The address is "rtmp" or "rtmps", a host and the application's path.
    void connect(const QString& address, AmfArray arguments = {});
    /// Reports nothing. The connection's streams fall silent.
    void close();
    bool isConnected() const { return _connected; }

    /// Does nothing unless connected.
    void call(const QString& name, AmfArray arguments = {}, ResultHandler onResult = {});
    /// Takes the server's calls of this name: `handler(arguments)`, with or without a result.
    template <class Function>
    void onCall(const QString& name, Function handler)
    {
        _handlers[name] = [handler](const AmfArray& arguments) -> AmfValue {
            if constexpr (std::is_void_v<decltype(handler(arguments))>)
                return handler(arguments), AmfValue();
            else
                return handler(arguments);
        };
    }

private:
    friend class MediaStream;
    struct Dialling;

    void dial(const QUrl& url, const RtmpCommand& greeting);
    void startLink(const RtmpCommand& greeting);
    void receive(const RtmpMessage& message);
    void onConnectStatus(bool succeeded, const AmfValue& info);
    void answer(const RtmpCommand& command);
    void fail(bool inSecureHandshake);
    void finish(MediaStatus::Kind kind, const QString& code);

    std::unique_ptr<Dialling> _dialling;
    std::unique_ptr<RtmpLink> _link;
    std::map<QString, Handler> _handlers;
    std::map<qint32, ResultHandler> _awaited;
    qint32 _lastTransaction = 0;
    bool _connected = false;
    bool _negotiatesProxy = false;
    Timer _deadline;
    Subscription _refusal;
    Signal<RtmpMessage> _streamMessage;
    /// Renewed at every close.
    Lifetime _session;
};

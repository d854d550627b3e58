/*
 * Runs HTTP requests on the event loop by driving curl's multi interface. Socket notifiers and one
 * timer call work(), which lets the library move data; the library's callbacks just store what
 * arrived in the Transfer. When the library has returned, work() notes which requests are finished
 * and then calls deliver() on each transfer, which runs the handlers. The client's list keeps a
 * running transfer alive, and both a normal end and a failure pass through cancel(), which takes
 * the transfer off the list and frees its handle.
 */
#include "platform/net/Http.h"

#include "platform/base/Guard.h"
#include "platform/base/Timer.h"
#include "platform/device/Runtime.h"

#include <QSocketNotifier>
#include <QTimer>

#include <curl/curl.h>

#include <list>
#include <map>

namespace {

template <auto cleanUp>
struct CleanUp {
    template <class T>
    void operator()(T* handle) const
    {
        cleanUp(handle);
    }
};
template <class T, auto cleanUp>
using Owned = std::unique_ptr<T, CleanUp<cleanUp>>;
using TextList = Owned<curl_slist, curl_slist_free_all>;

void append(TextList& list, const QByteArray& text)
{
    list.reset(curl_slist_append(list.release(), text.constData()));
}

QByteArray escapeUnsafe(const QByteArray& text)
{
    QByteArray escaped;
    for (const char byte : text) {
        // A blank becomes %20, and é, which is C3 A9 in UTF-8, becomes %C3%A9. A percent sign is
        // kept, so an address that is already escaped is not escaped twice.
        const bool safe = uchar(byte) > ' ' && uchar(byte) < 0x7F;
        escaped += safe ? QByteArray(1, byte) : '%' + QByteArray(1, byte).toHex().toUpper();
    }
    return escaped;
}

// The library's detailed messages name the address, so they are never asked for.
HttpError describe(CURLcode code, long status)
{
    switch (code) {
    case CURLE_HTTP_RETURNED_ERROR:
        return {HttpError::Io, QString("The server answered with status %1.").arg(status)};
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return {HttpError::Security, "The server's certificate is not trusted."};
    case CURLE_UNSUPPORTED_PROTOCOL:
        return {HttpError::Security, "The address is of a kind that is not allowed."};
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return {HttpError::Io, "The server could not be reached."};
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return {HttpError::Io, "The connection to the server was lost."};
    // onBody() refuses data past maxSize, and the library reports that refusal with this code.
    case CURLE_WRITE_ERROR:
        return {HttpError::Io, "The server's answer is too large."};
    default:
        return {HttpError::Io, QString("The request failed: %1.").arg(curl_easy_strerror(code))};
    }
}

class HttpClient;

// The library's callbacks only take notes. Handlers run afterwards, from deliver(), where they are
// free to start and cancel requests.
class Transfer : public Cancellable, public std::enable_shared_from_this<Transfer> {
public:
    Transfer(HttpClient& client, const HttpRequest& request, HttpHandlers handlers);

    CURL* handle() const { return _handle.get(); }
    void restartIdleTimer();
    void noteEnd(CURLcode code);
    void deliver();
    void cancel() override;

private:
    static size_t onBody(char* data, size_t, size_t size, void* self);
    static size_t onHeader(char*, size_t, size_t size, void* self);
    void configure();
    void end(const std::optional<HttpError>& error);

    HttpClient& _client;
    const HttpRequest _request;
    const HttpHandlers _handlers;
    TextList _headers;
    // Declared after the request and the headers because the handle points into both; members are
    // destroyed in reverse order, so it goes first.
    Owned<CURL, curl_easy_cleanup> _handle{curl_easy_init()};
    Timer _idleTimer;
    QByteArray _received;
    qint64 _loaded = 0;
    bool _heard = false;
    bool _closed = false;
    std::optional<CURLcode> _result;
};

class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    Subscription start(const HttpRequest& request, HttpHandlers handlers);
    void remove(Transfer& transfer);
    int size() const { return int(_transfers.size()); }

    Subscriptions detached;

private:
    static int onSocket(CURL*, curl_socket_t socket, int what, void* self, void*);
    static int onTimer(CURLM*, long milliseconds, void* self);
    void watch(curl_socket_t socket, QSocketNotifier::Type type, bool wanted);
    void work(curl_socket_t socket, int events);

    std::map<std::pair<curl_socket_t, QSocketNotifier::Type>, QSocketNotifier*> _notifiers;
    // The library's own deadlines run on real time, whatever the Clock does.
    QTimer _timer;
    TextList _routes;
    Owned<CURLSH, curl_share_cleanup> _cookies;
    Owned<CURLM, curl_multi_cleanup> _multi;
    std::list<std::shared_ptr<Transfer>> _transfers;
};

Transfer::Transfer(HttpClient& client, const HttpRequest& request, HttpHandlers handlers)
    : _client(client), _request(request), _handlers(std::move(handlers))
{
    configure();
}

void Transfer::configure()
{
    const bool secure = _request.address.startsWith("https:", Qt::CaseInsensitive);
    const bool hasScheme = secure || _request.address.startsWith("http:", Qt::CaseInsensitive);
    // Without a scheme the library would guess one.
    const QByteArray address = hasScheme ? escapeUnsafe(_request.address.toUtf8()) : "none://none";
    curl_easy_setopt(handle(), CURLOPT_URL, address.constData());
    curl_easy_setopt(handle(), CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(handle(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle(), CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(handle(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle(), CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(handle(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle(), CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(handle(), CURLOPT_BUFFERSIZE, 256L << 10);
    curl_easy_setopt(handle(), CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle(), CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(handle(), CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle(), CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(handle(), CURLOPT_HEADERDATA, this);
    if (_request.post) {
        // The library does not copy the body, so the pointer must lead into _request, which lives
        // as long as the transfer. The explicit size lets the body hold zero bytes.
        curl_easy_setopt(handle(), CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(_request.body.size()));
        curl_easy_setopt(handle(), CURLOPT_POSTFIELDS, _request.body.constData());
        append(_headers, "Content-Type: " + _request.contentType);
        append(_headers, "Expect:");
        curl_easy_setopt(handle(), CURLOPT_HTTPHEADER, _headers.get());
    }
}

size_t Transfer::onBody(char* data, size_t, size_t size, void* self)
{
    auto& transfer = *static_cast<Transfer*>(self);
    transfer._heard = true;
    transfer._loaded += qint64(size);
    // _loaded already includes this piece, so a collected answer of exactly maxSize bytes passes
    // and one byte more is refused. Returning less than size makes the library abort the transfer.
    if (!transfer._handlers.onData && transfer._loaded > transfer._request.maxSize)
        return 0;
    transfer._received.append(data, qsizetype(size));
    return size;
}

size_t Transfer::onHeader(char*, size_t, size_t size, void* self)
{
    static_cast<Transfer*>(self)->_heard = true;
    return size;
}

void Transfer::restartIdleTimer()
{
    if (_request.idleTimeOut > 0)
        _idleTimer.start(_request.idleTimeOut, [this] {
            end(HttpError{HttpError::TimeOut, Http::TIME_OUT_TEXT});
        });
}

void Transfer::noteEnd(CURLcode code)
{
    _result = code;
}

void Transfer::deliver()
{
    if (!_closed && std::exchange(_heard, false)) {
        restartIdleTimer();
        curl_off_t total = 0;
        curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // The library gives -1 for an unknown length, which becomes 0 here.
        if (_handlers.onProgress && _loaded > 0)
            runGuarded([&] { _handlers.onProgress(_loaded, std::max<qint64>(total, 0)); });
        // The progress handler may have cancelled the request, so _closed is checked again. Moving
        // the bytes out leaves nothing in _received for the onComplete of a stream.
        if (!_closed && _handlers.onData && !_received.isEmpty())
            runGuarded([&] { _handlers.onData(std::exchange(_received, {})); });
    }
    if (_closed || !_result)
        return;
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    end(*_result == CURLE_OK ? std::nullopt : std::optional(describe(*_result, status)));
}

void Transfer::end(const std::optional<HttpError>& error)
{
    // cancel() drops the client's reference, which may be the last, so this one keeps the object
    // alive until the handler returns. Cancelling first also means that the handler sees the
    // request as over, and that a cancel from within it does nothing.
    const auto self = shared_from_this();
    cancel();
    runGuarded([&] {
        if (error && _handlers.onError)
            _handlers.onError(*error);
        else if (!error && _handlers.onComplete)
            _handlers.onComplete(_received);
    });
}

void Transfer::cancel()
{
    // Just the first call acts. The handle leaves the multi handle before it is freed, as the
    // library requires, and the caller must hold a reference, because remove() gives up the
    // client's.
    if (std::exchange(_closed, true))
        return;
    _idleTimer.stop();
    _client.remove(*this);
    _handle.reset();
}

HttpClient::HttpClient()
{
    [[maybe_unused]] static const CURLcode ready = curl_global_init(CURL_GLOBAL_DEFAULT);
    _cookies.reset(curl_share_init());
    // The transfers attach to this share and so see one another's cookies. No lock functions are
    // set, which relies on everything running on one thread.
    curl_share_setopt(_cookies.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    _multi.reset(curl_multi_init());
    curl_multi_setopt(_multi.get(), CURLMOPT_SOCKETFUNCTION, &onSocket);
    curl_multi_setopt(_multi.get(), CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(_multi.get(), CURLMOPT_TIMERFUNCTION, &onTimer);
    curl_multi_setopt(_multi.get(), CURLMOPT_TIMERDATA, this);
    for (const LaunchOptions::Route& route : Runtime::current().options().routes)
        append(_routes, route.toString().toUtf8());
    _timer.setSingleShot(true);
    _timer.callOnTimeout([this] { work(CURL_SOCKET_TIMEOUT, 0); });
}

HttpClient::~HttpClient()
{
    // cancel() removes the transfer from _transfers, so the loop runs over a copy. A later cancel
    // finds the transfer closed and does not touch the client, which is gone by then.
    for (const auto& transfer : std::list(_transfers))
        transfer->cancel();
}

Subscription HttpClient::start(const HttpRequest& request, HttpHandlers handlers)
{
    const auto transfer = std::make_shared<Transfer>(*this, request, std::move(handlers));
    CURL* handle = transfer->handle();
    curl_easy_setopt(handle, CURLOPT_SHARE, _cookies.get());
    if (_routes) {
        curl_easy_setopt(handle, CURLOPT_CONNECT_TO, _routes.get());
        // A proxy from the environment would look for the route's end on its own machine.
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
    }
    if (const QString& caFile = Runtime::current().options().caFile; !caFile.isEmpty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.toLocal8Bit().constData());
        // Without this, certificates in the library's default directory could be accepted beside
        // those of the file.
        curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
    }
    _transfers.push_back(transfer);
    transfer->restartIdleTimer();
    // If the library refuses the handle, the failure is noted and the timer fires from the event
    // loop, so that onError runs after this has returned.
    if (curl_multi_add_handle(_multi.get(), handle) != CURLM_OK) {
        transfer->noteEnd(CURLE_FAILED_INIT);
        _timer.start(0);
    }
    return Subscription(transfer);
}

void HttpClient::remove(Transfer& transfer)
{
    curl_multi_remove_handle(_multi.get(), transfer.handle());
    _transfers.remove(transfer.shared_from_this());
}

int HttpClient::onSocket(CURL*, curl_socket_t socket, int what, void* self, void*)
{
    auto& client = *static_cast<HttpClient*>(self);
    client.watch(socket, QSocketNotifier::Read, what == CURL_POLL_IN || what == CURL_POLL_INOUT);
    client.watch(socket, QSocketNotifier::Write, what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
    return 0;
}

int HttpClient::onTimer(CURLM*, long milliseconds, void* self)
{
    QTimer& timer = static_cast<HttpClient*>(self)->_timer;
    // A negative time means no deadline. Zero still goes through the event loop, because the
    // library must not be called again from inside its own callback.
    milliseconds < 0 ? timer.stop() : timer.start(int(milliseconds));
    return 0;
}

void HttpClient::watch(curl_socket_t socket, QSocketNotifier::Type type, bool wanted)
{
    const auto known = _notifiers.find({socket, type});
    if (wanted && known == _notifiers.end()) {
        auto* notifier = _notifiers[{socket, type}] = new QSocketNotifier(socket, type, &_timer);
        const int events = type == QSocketNotifier::Read ? CURL_CSELECT_IN : CURL_CSELECT_OUT;
        QObject::connect(notifier, &QSocketNotifier::activated,
                         [=, this] { work(socket, events); });
    } else if (!wanted && known != _notifiers.end()) {
        // This may run while the notifier is sending its signal, so it is silenced now and deleted
        // later.
        known->second->setEnabled(false);
        known->second->deleteLater();
        _notifiers.erase(known);
    }
}

void HttpClient::work(curl_socket_t socket, int events)
{
    int count = 0;
    curl_multi_socket_action(_multi.get(), socket, events, &count);
    // The results are noted before a handler runs, because a handler may cancel, and removing a
    // handle invalidates the library's messages.
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->noteEnd(message->data.result);
    }
    // Handlers may start or cancel requests, so the loop runs over a copy: new ones wait for the
    // next round, and cancelled ones are skipped by their _closed flag.
    for (const auto& transfer : std::list(_transfers))
        transfer->deliver();
}

} // namespace

void FormVariables::set(const QString& name, const QString& value)
{
    const auto known = std::ranges::find(_items, name, &std::pair<QString, QString>::first);
    if (known == _items.end())
        _items.emplace_back(name, value);
    else
        known->second = value;
}

QByteArray FormVariables::encoded() const
{
    // Names and values are escaped separately, so a & or = inside them cannot split a pair: the
    // value "1&2" under the name "a b" gives a%20b=1%262.
    QByteArrayList pairs;
    for (const auto& [name, value] : _items)
        pairs << name.toUtf8().toPercentEncoding() + '=' + value.toUtf8().toPercentEncoding();
    return pairs.join('&');
}

QString FormVariables::appendedTo(const QString& address) const
{
    // With b set to 2, page becomes page?b=2 and page?a=1 becomes page?a=1&b=2.
    return _items.empty() ? address : address + (address.contains('?') ? '&' : '?') + encoded();
}

Subscription Http::send(const HttpRequest& request, HttpHandlers handlers)
{
    return Runtime::service<HttpClient>().start(request, std::move(handlers));
}

void Http::detach(Subscription request)
{
    if (request.isActive())
        Runtime::service<HttpClient>().detached += std::move(request);
}

int Http::activeRequests()
{
    return Runtime::service<HttpClient>().size();
}

/*
 * Runs an HTTP or HTTPS server on a free loopback port and passes each GET or POST to one
 * responder. `convert` turns the library's request into a `Request`, and `transmit` sends the
 * answer in chunks as its `send` function produces them. The constructor binds the port, then
 * starts the accept loop on its own thread and returns once that runs. The destructor has to break
 * open connections, since the loop ends only after every connection's thread has finished.
 */
#include "Listener.h"

#include "Certificate.h"

#include <QDir>

#include <future>
#include <httplib.h>

namespace standin {
namespace {

// A pool would let a few held answers block all others.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> work) override
    {
        // Destroying a future from `std::async` waits for its thread. Only finished jobs are
        // dropped here, so accepting a new connection is never held up by an old one, and the list
        // doesn't grow without end.
        _running.remove_if([](const std::future<void>& job) {
            return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        _running.push_back(std::async(std::launch::async, std::move(work)));
    }

    // Waits for all connections, as clearing the list destroys their futures.
    void shutdown() override { _running.clear(); }

private:
    std::list<std::future<void>> _running;
};

// The library keeps its sockets to itself; they are those of this process on the port.
std::vector<int> socketsOn(int port)
{
    std::vector<int> sockets;
    // The entries are named after the descriptor numbers. QDir counts sockets as system files,
    // hence the second filter.
    for (const QString& name : QDir("/proc/self/fd").entryList(QDir::Files | QDir::System)) {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        // Compares the local port. Accepted connections share it with the listening socket, so
        // both kinds are found, while a client's end in this same process has another local port.
        if (getsockname(name.toInt(), reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
            address.sin_family == AF_INET && ntohs(address.sin_port) == port)
            sockets.push_back(name.toInt());
    }
    return sockets;
}

void readVariables(Request& request, QByteArray form)
{
    const auto decode = [](const QByteArray& text) {
        return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
    };
    // Plus signs become spaces before percent-decoding, so an encoded plus survives: "q=a+b%2Bc"
    // gives "a b+c". Pairs without "=" or with an empty name are skipped, and a repeated name
    // keeps its last value.
    for (const QByteArray& pair : form.replace('+', ' ').split('&'))
        if (const qsizetype equals = pair.indexOf('='); equals > 0)
            request.variables[decode(pair.left(equals))] = decode(pair.mid(equals + 1));
}

Request convert(const httplib::Request& in, const QByteArray& body)
{
    const auto header = [&](const char* name) {
        return QString::fromStdString(in.get_header_value(name));
    };
    const QString target = QString::fromStdString(in.target);
    Request request;
    request.method = QString::fromStdString(in.method);
    request.host = header("Host");
    request.origin = (in.ssl ? "https://" : "http://") + request.host;
    request.path = target.section('?', 0, 0);
    request.contentType = header("Content-Type");
    request.cookies = header("Cookie");
    request.body = body;
    readVariables(request, target.section('?', 1).toUtf8());
    // Read after the query, so a form field wins over a query variable of the same name. The
    // content type must match exactly, without parameters.
    if (request.contentType == "application/x-www-form-urlencoded")
        readVariables(request, body);
    return request;
}

void transmit(const Transmission& answer, httplib::Response& out)
{
    out.status = answer.status;
    for (const auto& [name, value] : answer.headers.asKeyValueRange())
        out.set_header(name.toStdString(), value.toStdString());
    // The library calls this after the handler has returned, so `send` is captured by copy.
    out.set_chunked_content_provider(
        answer.contentType.toStdString(), [send = answer.send](size_t, httplib::DataSink& sink) {
            // A chunk of length zero would mark the end of a chunked body, so empty pieces are not
            // written and count as success.
            const bool whole = send([&](const QByteArray& bytes) {
                return bytes.isEmpty() || sink.write(bytes.constData(), bytes.size());
            });
            if (whole)
                sink.done();
            return whole;
        });
}

} // namespace

struct Listener::Private {
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::future<void> loop;
};

Listener::Listener(const Certificate* certificate, Responder respond)
    : _private(std::make_unique<Private>())
{
    auto& server = _private->server;
    server = certificate
                 ? std::make_unique<httplib::SSLServer>(certificate->x509(), certificate->key())
                 : std::make_unique<httplib::Server>();
    server->new_task_queue = [] { return new ThreadPerConnection; };
    // One request per connection: with one thread each, an idle kept-alive connection would hold
    // its thread for nothing.
    server->set_keep_alive_max_count(1).set_keep_alive_timeout(120).set_tcp_nodelay(true);
    server->set_read_timeout(120).set_write_timeout(120);
    // The default shares the port with other processes, such as tests that run in parallel.
    server->set_socket_options([](socket_t) {});

    const std::string anyPath = R"([\s\S]*)";
    server->Get(anyPath, [respond](const httplib::Request& in, httplib::Response& out) {
        transmit(respond(convert(in, {})), out);
    });
    server->Post(anyPath, [respond](const httplib::Request& in, httplib::Response& out,
                                    const httplib::ContentReader& read) {
        QByteArray body;
        read([&](const char* data, size_t size) {
            body.append(data, qsizetype(size));
            return true;
        });
        transmit(respond(convert(in, body)), out);
    });

    _private->port = server->bind_to_any_port("127.0.0.1");
    if (_private->port < 0)
        throw std::runtime_error("The stand-in could not open a port");
    // The library's backlog of five would make a burst of requests wait a second.
    for (const int socket : socketsOn(_private->port))
        ::listen(socket, SOMAXCONN);
    // Binding comes first, so the port is known before the loop starts. The wait matters to the
    // destructor, since `stop()` has an effect only on a running server.
    _private->loop = std::async(std::launch::async, [&] { server->listen_after_bind(); });
    while (!server->is_running())
        std::this_thread::yield();
}

Listener::~Listener()
{
    // Ends the accepting; the loop then shuts down its task queue, which waits for the
    // connections. The sockets are looked up anew in each round, because some may have been
    // accepted or closed since the last.
    _private->server->stop();
    // Wakes the threads that wait for a client which has stopped reading or writing.
    while (_private->loop.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready)
        for (const int socket : socketsOn(_private->port))
            ::shutdown(socket, SHUT_RDWR);
}

int Listener::port() const
{
    return _private->port;
}

} // namespace standin

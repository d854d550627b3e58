/*
 * Answers HTTP requests on a plain and a secure listener and lets a test bend the answers.
 * respond() records a request, takes a matching fault, and either uses its replacement or has
 * carryOut() run the router; send() then writes the body piece by piece and holds, cuts or ends it
 * where the fault says. One recursive mutex guards the world, sessions, requests, faults and
 * releases. It is let go before an answer is held or written, so that a test can look at the world
 * and call release() meanwhile.
 */
#include "Server.h"

#include "Certificate.h"
#include "Endpoints.h"
#include "Listener.h"
#include "MediaServer.h"

#include "platform/base/Xml.h"
#include "platform/device/LaunchOptions.h"
#include "platform/device/Storage.h"

#include <QUuid>

#include <condition_variable>
#include <stdexcept>

namespace standin {
namespace {

const QString SESSION_COOKIE = "session=";

struct PlannedFault {
    QString pathPart;
    Fault fault;
    bool once;
};

// Reads the descriptor anew on each call and throws when it is missing or is not XML. Constructing
// a Server and asking for connectTo() can both fail this way.
Xml describedHosts()
{
    const QString path = LaunchOptions().descriptor;
    const std::optional<QString> descriptor = Storage::readPath(path);
    const std::optional<Xml> root = Xml::parse(descriptor.value_or(""));
    if (!descriptor || !root)
        throw std::runtime_error("The stand-in server cannot read " + path.toStdString());
    return root->child("hosts");
}

QStringList certifiedHosts()
{
    QStringList hosts{Server::HOST};
    for (const Xml& host : describedHosts().children())
        hosts << host.text();
    return hosts;
}

} // namespace

Fault Fault::hold()
{
    return holdAfter(0);
}
Fault Fault::holdAfter(qsizetype bytes)
{
    return {Action::Hold, bytes, {}};
}
Fault Fault::cutAfter(qsizetype bytes)
{
    return {Action::Cut, bytes, {}};
}
Fault Fault::endAfter(qsizetype bytes)
{
    return {Action::End, bytes, {}};
}
// The empty replacement keeps the request from being carried out, and the cut at 0 breaks the
// answer before any of its body is sent.
Fault Fault::reset()
{
    return {Action::Cut, 0, Reply{}};
}
Fault Fault::status(int code)
{
    return answer(Reply::failure(code));
}
Fault Fault::answer(Reply reply)
{
    return {Action::None, 0, std::move(reply)};
}

Fault Fault::answer(const QByteArray& bytes)
{
    return answer(Reply::bytes(bytes, "application/octet-stream"));
}

Fault Fault::redirect(const QByteArray& address)
{
    Reply reply = Reply::failure(302);
    reply.headers["Location"] = address;
    return answer(reply);
}

struct Server::Private {
    using Lock = std::unique_lock<std::recursive_mutex>;

    explicit Private(const ServerOptions& options) : lifelike(options.lifelike), world(options.now)
    {
        addEndpoints(router);
    }

    // Must run with the mutex held. The earliest fault that fits wins, so an always() hides a
    // later next() for the same path, and two calls of next() serve two requests in turn. While
    // the server is down, the queue is left untouched.
    Fault takeFault(const Request& request)
    {
        if (down)
            return Fault::reset();
        const auto found = std::ranges::find_if(
            faults, [&](const PlannedFault& f) { return request.path.contains(f.pathPart); });
        if (found == faults.end())
            return {};
        Fault fault = found->fault;
        if (found->once)
            faults.erase(found);
        return fault;
    }

    Reply carryOut(const Request& request)
    {
        // From "a=1; session=abc; b=2" the first section() leaves "abc; b=2" and the second "abc".
        const QString token = request.cookies.section(SESSION_COOKIE, 1).section(';', 0, 0);
        Reply reply = router.answer(request, world, world.account(sessions.value(token)));
        // A handler opens a session just by naming an account in its reply; the token is made and
        // stored here, and later requests bring it back in the cookie.
        if (!reply.signedInAccountId.isEmpty()) {
            const QString fresh = QUuid::createUuid().toString(QUuid::Id128);
            sessions[fresh] = reply.signedInAccountId;
            reply.headers["Set-Cookie"] = (SESSION_COOKIE + fresh + "; Path=/; HttpOnly").toUtf8();
        }
        return reply;
    }

    // Says whether the server is still up.
    bool awaitRelease(const QString& path, std::size_t releasesBefore)
    {
        Lock lock(mutex);
        // Only releases made after the request came in count: if there were 2 then, the search
        // starts at index 2. An index is kept because an iterator would not survive the vector's
        // growth.
        changed.wait(lock, [&] {
            const auto since = releases.begin() + std::ptrdiff_t(releasesBefore);
            return stopping || std::any_of(since, releases.end(), [&](const QString& pathPart) {
                       return path.contains(pathPart);
                   });
        });
        return !stopping;
    }

    // Returns true when the answer ended in good order, and false when it was cut, a write failed
    // or the server is stopping. It runs without the mutex, as does the reply's stream.
    bool send(const Reply& reply, Fault fault, const QString& path, std::size_t releasesBefore,
              const Transmission::Write& write)
    {
        using enum Fault::Action;
        std::optional piece = reply.body;
        while (true) {
            if (!piece)
                return fault.action != Cut;
            // The offset counts from the start of the current piece. For a fault at byte 15 and a
            // body of 10 bytes, the body goes out whole, the offset drops to 5, and the fault
            // strikes 5 bytes into the next piece.
            if (fault.action != None && fault.offset <= piece->size()) {
                if (!write(piece->left(fault.offset)) || fault.action == Cut)
                    return false;
                if (fault.action == End)
                    return true;
                // A plain hold has already waited in respond(). The release it saw still lies
                // after releasesBefore, so this second wait ends at once.
                if (!awaitRelease(path, releasesBefore))
                    return false;
                piece = piece->mid(fault.offset);
                fault.action = None;
            }
            fault.offset -= piece->size();
            if (!write(*piece))
                return false;
            piece = reply.stream ? reply.stream() : std::nullopt;
        }
    }

    Transmission respond(const Request& request)
    {
        Lock lock(mutex);
        requests.push_back(request);
        const Fault fault = takeFault(request);
        const Reply reply = fault.replacement ? *fault.replacement : carryOut(request);
        // Noted under the same lock that recorded the request, so a test that sees the request in
        // requests() and then calls release() is sure to free it.
        const std::size_t releasesBefore = releases.size();
        if (lifelike)
            changed.wait_for(lock, std::chrono::milliseconds(reply.delay),
                             [&] { return stopping; });
        // awaitRelease() takes the mutex itself, and waiting gives up only one level of a
        // recursive lock. If this level were kept, release() could never get in.
        lock.unlock();
        // A plain hold keeps back the status line too.
        if (fault.action == Fault::Action::Hold && fault.offset == 0)
            awaitRelease(request.path, releasesBefore);
        return {reply.status, reply.contentType, reply.headers,
                [=, this, path = request.path](const Transmission::Write& write) {
                    return send(reply, fault, path, releasesBefore, write);
                }};
    }

    const bool lifelike;
    // Recursive because heal() calls release() while holding it, and a test may call requests()
    // while it keeps a LockedWorld.
    mutable std::recursive_mutex mutex;
    std::condition_variable_any changed;
    World world;
    Router router;
    QMap<QString, QString> sessions; // token to account id
    std::vector<Request> requests;
    std::vector<PlannedFault> faults;
    // Entries may only be added, never removed, because waiting answers remember a position in
    // this list.
    std::vector<QString> releases; // the path parts released, in order; the empty one is all
    bool down = false;
    bool stopping = false;

    Certificate certificate{certifiedHosts()};
    // Last, so that their threads end before the rest goes.
    MediaServer media{certificate, lifelike};
    Listener secure{&certificate, [this](const Request& request) { return respond(request); }};
    Listener plain{nullptr, [this](const Request& request) { return respond(request); }};
};

Server::Server(const ServerOptions& options) : _private(std::make_unique<Private>(options)) {}

Server::~Server()
{
    // The flag is set under the mutex so that no waiting thread can miss it. The guard ends with
    // this body, before _private is destroyed, which lets the woken threads take the mutex and
    // finish.
    const std::lock_guard lock(_private->mutex);
    _private->stopping = true;
    _private->changed.notify_all();
}

QStringList Server::connectTo() const
{
    const auto rule = [](const QString& host, int port, int ownPort) {
        return QString("%1:%2:127.0.0.1:%3").arg(host).arg(port).arg(ownPort);
    };
    const int plain = _private->plain.port();
    const int secure = _private->secure.port();
    const MediaServer& media = _private->media;
    QStringList rules;
    // Only the test edition speaks plainly to the re-rendering port and the secure media port.
    for (const char* name : {"test", "development"}) {
        const QString host = describedHosts().child(name).text();
        rules << rule(host, 8400, plain) << rule(host, 8443, media.port());
    }
    // These rules name no host and so apply to every one. They come after the two named hosts,
    // which need other targets for the same ports 8400 and 8443.
    rules << rule({}, 8400, secure) << rule({}, 443, secure) << rule({}, 80, plain)
          << rule({}, 1935, media.port()) << rule({}, 8443, media.securePort());
    return rules;
}

MediaServer& Server::media()
{
    return _private->media;
}

QString Server::caFile() const
{
    return _private->certificate.pemFile();
}

QStringList Server::clientArguments() const
{
    QStringList arguments{"--ca-file", caFile()};
    for (const QString& rule : connectTo())
        arguments << "--connect-to" << rule;
    return arguments;
}

Server::LockedWorld Server::world()
{
    return {_private->world, _private->mutex};
}

// Gives copies in order of arrival, which stay valid after the lock is gone and after
// forgetRequests().
std::vector<Request> Server::requests(const QString& pathPart) const
{
    const std::lock_guard lock(_private->mutex);
    std::vector<Request> found;
    std::ranges::copy_if(_private->requests, std::back_inserter(found),
                         [&](const Request& request) { return request.path.contains(pathPart); });
    return found;
}

int Server::count(const QString& pathPart) const
{
    return int(requests(pathPart).size());
}

Request Server::last(const QString& pathPart) const
{
    const std::vector<Request> found = requests(pathPart);
    return found.empty() ? Request{} : found.back();
}

void Server::forgetRequests()
{
    const std::lock_guard lock(_private->mutex);
    _private->requests.clear();
}

void Server::next(const QString& pathPart, Fault fault)
{
    const std::lock_guard lock(_private->mutex);
    _private->faults.push_back({pathPart, std::move(fault), true});
}

void Server::always(const QString& pathPart, Fault fault)
{
    const std::lock_guard lock(_private->mutex);
    _private->faults.push_back({pathPart, std::move(fault), false});
}

void Server::release(const QString& pathPart)
{
    const std::lock_guard lock(_private->mutex);
    _private->releases.push_back(pathPart);
    _private->changed.notify_all();
}

// Dropping the faults helps only later requests; the release at the end is what frees the answers
// already held.
void Server::heal()
{
    const std::lock_guard lock(_private->mutex);
    _private->faults.clear();
    _private->down = false;
    release();
}

void Server::setDown(bool down)
{
    const std::lock_guard lock(_private->mutex);
    _private->down = down;
}

void Server::endSessions()
{
    const std::lock_guard lock(_private->mutex);
    _private->sessions.clear();
}

} // namespace standin

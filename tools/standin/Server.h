// The stand-in for the imaging server and its re-rendering service, on loopback and on threads of
// its own. A test reads the requests it got and makes answers late, cut or wrong.
#pragma once

#include "Router.h"

#include <memory>
#include <mutex>

namespace standin {

class MediaServer;

/// What happens to an answer instead of the usual.
struct Fault {
    /// The request is carried out, but nothing is sent until Server::release().
    static Fault hold();
    /// The first bytes are sent, the rest on Server::release().
    static Fault holdAfter(qsizetype bytes);
    /// The connection breaks after the first bytes.
    static Fault cutAfter(qsizetype bytes);
    /// The answer ends in good order, but after the first bytes.
    static Fault endAfter(qsizetype bytes);
    /// With the following ones the request is not carried out.
    static Fault reset();
    static Fault status(int code);
    static Fault answer(const QByteArray& bytes);
    static Fault answer(Reply reply);
    static Fault redirect(const QByteArray& address);

    enum class Action { None, Hold, Cut, End };
    Action action = Action::None;
    qsizetype offset = 0;
    std::optional<Reply> replacement;
};

struct ServerOptions {
    QDateTime now = QDateTime::currentDateTime();
    bool lifelike = false; // waits out each reply's delay, which tests never do
};

class Server {
public:
    /// Its own name. It also answers to the editions' hosts of the built-in descriptor.
    static constexpr char HOST[] = "standin.example";

    explicit Server(const ServerOptions& options = {});
    ~Server();

    /// "--connect-to" and "--ca-file" with their values: they lead every edition here.
    QStringList clientArguments() const;
    QStringList connectTo() const;
    QString caFile() const;

    /// Locks the world for as long as it lives: `server.world()->study("1001")->reviewed`.
    /// Never keep one while waiting for an answer.
    class LockedWorld {
    public:
        LockedWorld(World& world, std::recursive_mutex& mutex) : _world(world), _lock(mutex) {}
        World* operator->() const { return &_world; }
        World& operator*() const { return _world; }

    private:
        World& _world;
        std::unique_lock<std::recursive_mutex> _lock;
    };
    LockedWorld world();
    /// The conference rooms.
    MediaServer& media();

    /// Below, `pathPart` picks the requests whose path contains it; the empty text picks all.
    std::vector<Request> requests(const QString& pathPart = {}) const;
    int count(const QString& pathPart = {}) const;
    Request last(const QString& pathPart = {}) const; // an empty request when there was none
    void forgetRequests();

    void next(const QString& pathPart, Fault fault); // queues it for one request
    void always(const QString& pathPart, Fault fault);
    void release(const QString& pathPart = {}); // lets the held answers go
    void heal();                                // drops all faults and releases
    void setDown(bool down);                    // resets every connection
    void endSessions();

private:
    struct Private;
    std::unique_ptr<Private> _private;
};

} // namespace standin

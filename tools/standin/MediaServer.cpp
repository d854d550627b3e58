/*
 * Runs the conference rooms on a thread with its own event loop and offers a blocking interface to
 * other threads. Two doors, one plain and one with TLS, accept connections and hand their sockets
 * to the same `Rooms`. Everything that reads or changes the rooms goes through `withRooms`, which
 * runs it on the server's thread, so the rooms need no locks. The constructor returns once both
 * ports are known.
 */
#include "MediaServer.h"

#include "Certificate.h"
#include "Rooms.h"

#include <QSemaphore>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>

#include <future>

namespace standin {
namespace {

/// Hands each connection to the rooms, after the TLS handshake when it has a certificate.
class Door : public QTcpServer {
public:
    Door(Rooms& rooms, const Certificate* certificate) : _rooms(rooms), _certificate(certificate)
    {
        // No port is given, so the system picks a free one.
        listen(QHostAddress::LocalHost);
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        if (!_certificate) {
            SocketPtr socket(new QTcpSocket);
            socket->setSocketDescriptor(descriptor);
            return _rooms.admit(std::move(socket));
        }
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(_certificate->pemFile());
        // The key is read as an elliptic-curve key, so the certificate must have been made with
        // one.
        socket->setPrivateKey(QSslKey(_certificate->keyPem(), QSsl::Ec));
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        // The rooms see the socket only after the handshake. Until then the door is its parent,
        // and so also deletes a socket whose handshake never completes.
        connect(socket, &QSslSocket::encrypted, this, [this, socket] {
            // Ends the door's ownership before `SocketPtr` takes over; otherwise two owners would
            // delete the socket.
            socket->setParent(nullptr);
            _rooms.admit(SocketPtr(socket));
        });
        socket->startServerEncryption();
    }

private:
    Rooms& _rooms;
    const Certificate* _certificate;
};

} // namespace

struct MediaServer::Private : QThread {
    Private(const Certificate& certificate, bool lifelike)
        : certificate(certificate), lifelike(lifelike)
    {
    }

    void run() override
    {
        // Created here and not in the constructor, so that rooms and doors belong to this thread
        // and get their events from its loop. On the way out the doors go first, as they refer to
        // the rooms.
        Rooms ownRooms(lifelike);
        const Door plain(ownRooms, nullptr);
        const Door secure(ownRooms, &certificate);
        rooms = &ownRooms;
        port = plain.serverPort();
        securePort = secure.serverPort();
        // Released only after the pointer and both ports are set, since the constructor waits for
        // this before anyone reads them.
        listening.release();
        exec();
    }

    const Certificate& certificate;
    const bool lifelike;
    QSemaphore listening;
    Rooms* rooms = nullptr;
    int port = 0;
    int securePort = 0;
};

template <class Function>
auto MediaServer::withRooms(Function function) const
{
    Rooms* rooms = _private->rooms;
    // The task carries the function's result, or its exception, back to the calling thread.
    // Capturing by reference is sound because the queued call blocks until the task has run. For
    // the same reason this must not be called from the server's own thread, where it would wait
    // for itself.
    std::packaged_task<decltype(function(*rooms))()> task([&] { return function(*rooms); });
    QMetaObject::invokeMethod(
        rooms, [&] { task(); }, Qt::BlockingQueuedConnection);
    return task.get_future().get();
}

MediaServer::MediaServer(const Certificate& certificate, bool lifelike)
    : _private(std::make_unique<Private>(certificate, lifelike))
{
    _private->start();
    _private->listening.acquire();
}

MediaServer::~MediaServer()
{
    // Ends `exec()`, after which `run` destroys the doors and rooms. The wait must finish before
    // `Private` goes, since the thread uses its members.
    _private->quit();
    _private->wait();
}

int MediaServer::port() const
{
    return _private->port;
}

int MediaServer::securePort() const
{
    return _private->securePort;
}

std::vector<Participant> MediaServer::participants() const
{
    return withRooms([](Rooms& rooms) { return rooms.participants(); });
}

std::vector<MediaCall> MediaServer::calls(const QString& name) const
{
    // Copies all calls on the server's thread; the filtering then works on the copy and doesn't
    // hold up the rooms.
    std::vector<MediaCall> found = withRooms([](Rooms& rooms) { return rooms.calls; });
    std::erase_if(found,
                  [&](const MediaCall& call) { return !name.isEmpty() && call.name != name; });
    return found;
}

AmfArray MediaServer::messages() const
{
    AmfArray records;
    // The record is the first argument of each such call.
    for (const MediaCall& call : calls("postMessageInGroup"))
        records.push_back(AmfValue(call.arguments)[0]);
    return records;
}

void MediaServer::forgetCalls()
{
    withRooms([](Rooms& rooms) { rooms.calls.clear(); });
}

QString MediaServer::addColleague(const Colleague& colleague)
{
    return withRooms([&](Rooms& rooms) { return rooms.addColleague(colleague); });
}

void MediaServer::post(const QString& participantId, AmfMembers message)
{
    withRooms([&](Rooms& rooms) { rooms.post(participantId, std::move(message)); });
}

void MediaServer::call(const QString& participantId, const QString& name, const AmfArray& arguments)
{
    withRooms([&](Rooms& rooms) { rooms.call(participantId, name, arguments); });
}

void MediaServer::remove(const QString& participantId)
{
    withRooms([&](Rooms& rooms) { rooms.remove(participantId); });
}

void MediaServer::setRefusing(bool refusing)
{
    withRooms([&](Rooms& rooms) { rooms.refusing = refusing; });
}

} // namespace standin

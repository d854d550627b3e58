// The stand-in for the media server: conference rooms over RTMP and RTMPS, on a thread of its own.
// A test reads the calls it got, and plays the other participants through scripted colleagues.
#pragma once

#include "platform/net/AmfValue.h"

#include <QStringList>

namespace standin {

class Certificate;
class Rooms;

struct Participant {
    QString id;
    QString room;
    QString userType;
    QStringList published = {};
    QStringList played = {};
    int videoMessages = 0; ///< received from it
    int audioMessages = 0;
};

struct MediaCall {
    QString participantId;
    QString name;
    AmfArray arguments;
};

/// A participant without a client. It answers a request for its data with its name and type.
struct Colleague {
    QString room;
    QString userName = "colleague";
    QString userType = "standart_user";
    bool sendsVideo = false; ///< the test pattern, 320 by 240
    bool sendsAudio = false; ///< the test tone
};

class MediaServer {
public:
    /// With `lifelike`, nobody is left alone in a room: a colleague with a camera is there already.
    explicit MediaServer(const Certificate& certificate, bool lifelike = false);
    ~MediaServer();

    int port() const;
    int securePort() const;

    /// Clients and colleagues, in the order of connecting.
    std::vector<Participant> participants() const;
    /// The clients' remote calls of this name, "connect" included; all of them for the empty text.
    std::vector<MediaCall> calls(const QString& name = {}) const;
    /// The records that clients posted to their rooms.
    AmfArray messages() const;
    void forgetCalls();

    /// Returns the colleague's id.
    QString addColleague(const Colleague& colleague);
    /// Posts to the participant's room in its name; "userId" is added.
    void post(const QString& participantId, AmfMembers message);
    void call(const QString& participantId, const QString& name, const AmfArray& arguments = {});
    /// A colleague leaves; a client's connection is cut.
    void remove(const QString& participantId);
    /// Rejects every further connection.
    void setRefusing(bool refusing);

private:
    /// Runs on the server's thread, and waits for it.
    template <class Function>
    auto withRooms(Function function) const;

    struct Private;
    std::unique_ptr<Private> _private;
};

} // namespace standin

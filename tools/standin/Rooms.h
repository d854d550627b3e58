// What the media server does: it gives out ids, tells each room of arrivals and departures, passes
// messages on and relays streams by name. It lives on the media server's thread.
#pragma once

#include "MediaServer.h"

#include "platform/media/RtmpLink.h"

namespace standin {

class Rooms : public QObject {
public:
    explicit Rooms(bool lifelike);
    ~Rooms() override;

    std::vector<MediaCall> calls;
    bool refusing = false;

    void admit(SocketPtr socket);
    QString addColleague(const Colleague& colleague);
    void post(const QString& id, AmfMembers message);
    void call(const QString& id, const QString& name, const AmfArray& arguments);
    void remove(QString id);
    std::vector<Participant> participants() const;

private:
    struct Member;

    Member& addMember();
    Member* find(const QString& id) const;
    std::vector<Member*> othersInRoom(const Member& member) const;
    void tellOthers(const Member& member, const QString& name, const AmfValue& argument);

    void receive(Member& member, const RtmpMessage& message);
    void connectClient(Member& member, const RtmpCommand& command);
    void runRoomCall(Member& member, const RtmpCommand& command);
    void runStreamCall(Member& member, quint32 streamId, const RtmpCommand& command);
    void join(Member& member);
    void introduce(const Member& colleague);
    void startColleagueMedia(Member& member, const Colleague& colleague);

    void relay(const QString& name, RtmpMessage message);
    void unpublish(const QString& name);

    const bool _lifelike;
    int _lastId = 0;
    std::vector<std::unique_ptr<Member>> _members;
};

} // namespace standin

/*
 * Plays an RTMP conference server whose rooms hold real clients and simulated colleagues. A
 * client's socket becomes a link whose messages all arrive in receive: the first accepted command
 * puts the client in a room, later ones run room or stream calls, and audio or video is relayed by
 * stream name to whoever plays it. Colleagues have no link and feed encoded synthetic media into
 * the same relay. Both kinds live in one list of heap-allocated members, so references to a member
 * stay valid while others come and go. A member has a room after connecting but hears broadcasts
 * only once it has joined.
 */
#include "Rooms.h"

#include "SyntheticDevices.h"

#include "platform/base/Convert.h"
#include "platform/base/Word.h"
#include "platform/media/AudioCodec.h"

namespace standin {
namespace {

constexpr Word APPLICATION{"NorbelCommunicationServer"};
constexpr Word PRESENTER{"super_user"};
// Compared with what the client sends and sent back to it, so the spelling is part of the
// protocol.
constexpr Word VIEWER{"standart_user"};
constexpr quint32 WINDOW = 250'000;
constexpr VideoMode COLLEAGUE_VIDEO{{320, 240}, 15, 65536};
constexpr int COLLEAGUE_AUDIO_QUALITY = 3;

AmfValue info(const char* level, const QString& code)
{
    return AmfValue::object({{"level", level}, {"code", code}});
}

} // namespace

// A client if link is set, otherwise a colleague; the code tells them apart by that alone. The
// keys of both maps are stream ids, which are unique only within one member.
struct Rooms::Member {
    struct Played {
        QString name;
        // Starts true because a decoder cannot begin with a frame that builds on earlier ones;
        // relay holds video back until a key frame.
        bool awaitsKeyFrame = true;
    };

    Participant participant;
    bool joined = false;

    // A client's.
    std::unique_ptr<RtmpLink> link;
    // Counted up before use, so the first stream is 1; RTMP keeps 0 for the connection itself.
    quint32 lastStreamId = 0;
    std::map<quint32, QString> published;
    std::map<quint32, Played> played;

    // A colleague's.
    QString userName;
    std::unique_ptr<SyntheticDevices> devices;
    std::shared_ptr<Camera> camera;
    std::shared_ptr<Microphone> microphone;

    // Does nothing for a colleague, so broadcasts can address everyone in a room alike.
    void send(const RtmpCommand& command, quint32 streamId = 0) const
    {
        if (link)
            link->send(command.toMessage(streamId));
    }

    void sendStatus(quint32 streamId, const QString& code) const
    {
        send({"onStatus", 0, {info("status", code)}}, streamId);
    }
};

Rooms::Rooms(bool lifelike) : _lifelike(lifelike) {}
// Defined here because destroying the members needs the complete type Member.
Rooms::~Rooms() = default;

void Rooms::admit(SocketPtr socket)
{
    Member& member = addMember();
    member.link = std::make_unique<RtmpLink>(std::move(socket));
    RtmpLink* link = member.link.get();
    // The handlers refer to the Member itself, which stays at its address until remove erases it.
    link->received.connect(link,
                           [&, this](const RtmpMessage& message) { receive(member, message); });
    link->ended.connect(link, [&, this] { remove(member.participant.id); });
}

// The room must be set first: the stream names and both announcements depend on it. join makes the
// new id known, then introduce supplies the name that belongs to it.
QString Rooms::addColleague(const Colleague& colleague)
{
    Member& member = addMember();
    member.participant.room = colleague.room;
    member.participant.userType = colleague.userType;
    member.userName = colleague.userName;
    startColleagueMedia(member, colleague);
    join(member);
    introduce(member);
    return member.participant.id;
}

// Sends a message to the others as if the member had posted it, with the sender's id as first
// field. An id that has left is ignored.
void Rooms::post(const QString& id, AmfMembers message)
{
    message.emplace(message.begin(), "userId", id);
    if (const Member* member = find(id))
        tellOthers(*member, "newMessagePosted", AmfValue::object(std::move(message)));
}

void Rooms::call(const QString& id, const QString& name, const AmfArray& arguments)
{
    if (const Member* member = find(id))
        member->send({name, 0, arguments});
}

void Rooms::remove(QString id)
{
    const Member* member = find(id);
    if (!member)
        return;
    // Players are notified while the member is still in the list, since its published names are
    // read here.
    for (const auto& [streamId, name] : member->published)
        unpublish(name);
    if (member->joined)
        tellOthers(*member, "userDiconnected", id);
    // Copied because the member is destroyed by the next line and the room is needed after that.
    const QString room = member->participant.room;
    std::erase_if(_members, [&](const auto& other) { return other.get() == member; });

    const auto isInRoom = [&](const auto& other) { return other->participant.room == room; };
    const auto isClientInRoom = [&](const auto& other) { return other->link && isInRoom(other); };
    // When the last client leaves a lifelike room, its colleagues go too, so the next visitor
    // finds it empty and gets a fresh one. Otherwise colleagues stay until they are removed by id.
    if (_lifelike && std::ranges::none_of(_members, isClientInRoom))
        std::erase_if(_members, isInRoom);
}

std::vector<Participant> Rooms::participants() const
{
    std::vector<Participant> all;
    for (const auto& member : _members) {
        // No room means that the client has not been accepted by connectClient yet.
        if (member->participant.room.isEmpty())
            continue;
        Participant& participant = all.emplace_back(member->participant);
        for (const auto& [streamId, name] : member->published)
            participant.published << name;
        for (const auto& [streamId, played] : member->played)
            participant.played << played.name;
    }
    return all;
}

Rooms::Member& Rooms::addMember()
{
    Member& member = *_members.emplace_back(std::make_unique<Member>());
    member.participant.id = QString::number(++_lastId);
    return member;
}

Rooms::Member* Rooms::find(const QString& id) const
{
    const auto found = std::ranges::find_if(
        _members, [&](const auto& member) { return member->participant.id == id; });
    return found == _members.end() ? nullptr : found->get();
}

// Includes members that have not joined yet; callers that need joined ones filter for themselves.
std::vector<Rooms::Member*> Rooms::othersInRoom(const Member& member) const
{
    std::vector<Member*> others;
    for (const auto& other : _members) {
        if (other.get() != &member && other->participant.room == member.participant.room)
            others.push_back(other.get());
    }
    return others;
}

void Rooms::tellOthers(const Member& member, const QString& name, const AmfValue& argument)
{
    for (const Member* other : othersInRoom(member)) {
        if (other->joined)
            other->send({name, 0, {argument}});
    }
}

void Rooms::receive(Member& member, const RtmpMessage& message)
{
    Participant& participant = member.participant;
    if (const std::optional<RtmpCommand> command = RtmpCommand::from(message)) {
        if (!_lifelike)
            calls.push_back({participant.id, command->name, command->arguments});
        // Until a connect succeeds, nothing else is obeyed. Afterwards both functions see each
        // command, but they know different names, so at most one of them acts.
        if (participant.room.isEmpty()) {
            connectClient(member, *command);
        } else {
            runRoomCall(member, *command);
            runStreamCall(member, message.streamId, *command);
        }
    } else if (member.published.contains(message.streamId)) {
        // Each comparison adds 1 or 0. Media on a stream that the member has not published is
        // dropped.
        participant.videoMessages += message.type == RtmpMessage::Video;
        participant.audioMessages += message.type == RtmpMessage::Audio;
        relay(member.published[message.streamId], message);
    }
}

void Rooms::connectClient(Member& member, const RtmpCommand& command)
{
    const QString room = command.argument(0).toString();
    const QString userType = command.argument(1).toString();
    // A refusal leaves the room empty, so the client may try again over the same link.
    if (refusing || command.name != "connect" ||
        command.properties["app"].toString() != APPLICATION || room.isEmpty() ||
        (userType != PRESENTER && userType != VIEWER)) {
        return member.send(
            {"_error", command.transaction, {info("error", "NetConnection.Connect.Rejected")}});
    }
    member.participant.room = room;
    member.participant.userType = userType;
    member.link->send(RtmpMessage::control(RtmpMessage::WindowSize, WINDOW));
    member.send(
        {"_result", command.transaction, {info("status", "NetConnection.Connect.Success")}});
    member.send({"onBWDone"});

    const std::vector<Member*> others = othersInRoom(member);
    const auto presents = [](const Member* other) {
        return other->participant.userType == PRESENTER;
    };
    // A room keeps one presenter: a second one is accepted, then demoted and told so.
    if (presents(&member) && std::ranges::any_of(others, presents)) {
        member.participant.userType = VIEWER;
        member.send({"changeUserStatus", 0, {VIEWER}});
    }
    // The newcomer has not joined yet and so misses the colleague's announcement; it learns of the
    // colleague through getIDList and usersDataRequest.
    if (_lifelike && others.empty())
        addColleague({.room = room, .userName = "Test pattern", .sendsVideo = true});
}

void Rooms::runRoomCall(Member& member, const RtmpCommand& command)
{
    if (command.name == "getAppVersion") {
        member.send({"catchMediaAppVersion", 0, {"stand-in"}});
    } else if (command.name == "getIDList") {
        AmfArray ids{member.participant.id};
        for (const Member* other : othersInRoom(member)) {
            if (other->joined)
                ids.emplace_back(other->participant.id);
        }
        member.send({"catchIDList", 0, {AmfValue(ids)}});
        // Asking for the list is what makes a client join. The others hear of it only the first
        // time.
        join(member);
    } else if (command.name == "usersDataRequest") {
        tellOthers(member, "requestOfUserData", member.participant.id);
        // Clients are asked for their data and answer for themselves. A colleague cannot, so it is
        // introduced here, to everyone else who has joined and not just to the one who asked.
        for (const Member* other : othersInRoom(member)) {
            if (!other->link)
                introduce(*other);
        }
    } else if (command.name == "postMessageInGroup") {
        // A message addressed to any room but the sender's own is dropped without an answer.
        if (command.argument(1).toString() == member.participant.room)
            tellOthers(member, "newMessagePosted", command.argument(0));
    }
}

void Rooms::runStreamCall(Member& member, quint32 streamId, const RtmpCommand& command)
{
    if (command.name == "createStream") {
        member.send({"_result", command.transaction, {double(++member.lastStreamId)}});
    } else if (command.name == "publish") {
        member.published[streamId] = command.argument(0).toString();
        member.sendStatus(streamId, "NetStream.Publish.Start");
    } else if (command.name == "play") {
        // Replaces an earlier entry, so playing again also waits for a new key frame. The name
        // need not be published yet, as relay compares names when media arrives.
        member.played[streamId] = {command.argument(0).toString()};
        member.sendStatus(streamId, "NetStream.Play.Start");
    } else if (command.name == "deleteStream") {
        const quint32 deleted = toUint32(command.argument(0).toNumber());
        member.played.erase(deleted);
        // The entry is taken out of the map first, and the extracted node keeps the name alive for
        // the notice. It is empty if the stream was only played.
        if (const auto published = member.published.extract(deleted))
            unpublish(published.mapped());
    }
}

void Rooms::join(Member& member)
{
    if (!std::exchange(member.joined, true))
        tellOthers(member, "newUserConnected", member.participant.id);
}

void Rooms::introduce(const Member& colleague)
{
    post(colleague.participant.id,
         {{"userData", AmfValue::object({{"userName", colleague.userName},
                                         {"userType", colleague.participant.userType}})}});
}

void Rooms::startColleagueMedia(Member& member, const Colleague& colleague)
{
    // For room "7" and id "2" the video stream is "videoData_7_2". Both names are listed as
    // published even if the colleague sends only one kind or none.
    const QString suffix = colleague.room + "_" + member.participant.id;
    const QString video = member.published[1] = "videoData_" + suffix;
    const QString audio = member.published[2] = "audioData_" + suffix;
    member.devices =
        std::make_unique<SyntheticDevices>(colleague.sendsVideo || colleague.sendsAudio);
    if (colleague.sendsVideo) {
        member.camera = member.devices->openCamera();
        // A plain pointer for the handler: capturing the shared one would let the camera keep
        // itself alive through its own connection.
        Camera* camera = member.camera.get();
        camera->setMode(COLLEAGUE_VIDEO.size.width(), COLLEAGUE_VIDEO.size.height(),
                        COLLEAGUE_VIDEO.framesPerSecond);
        const auto encoder = std::make_shared<VideoEncoder>(COLLEAGUE_VIDEO);
        camera->frameChanged.connect(this, [=, this] {
            relay(video, {RtmpMessage::Video, 0, quint32(camera->frameTime()),
                          encoder->encode(camera->frame(), camera->frameTime())});
        });
    }
    if (colleague.sendsAudio) {
        member.microphone = member.devices->openMicrophone();
        const auto encoder = std::make_shared<AudioEncoder>(COLLEAGUE_AUDIO_QUALITY);
        // The handler keeps its own clock, advanced before each use, so the first sound is stamped
        // AUDIO_FRAME_MS and each later one a frame more.
        member.microphone->captured.connect(this, [=, this,
                                                   time = 0u](const AudioFrame& sound) mutable {
            relay(audio, {RtmpMessage::Audio, 0, time += AUDIO_FRAME_MS, encoder->encode(sound)});
        });
    }
}

// Takes the message by value because the stream id is rewritten for each player: every client
// numbers its streams from 1.
void Rooms::relay(const QString& name, RtmpMessage message)
{
    for (const auto& member : _members) {
        for (auto& [streamId, played] : member->played) {
            if (played.name != name)
                continue;
            // The link is set here, since only clients get entries in played.
            bool passes = member->link->hasRoomFor(RtmpMessage::Type(message.type));
            if (message.type == RtmpMessage::Video) {
                // Later frames build on earlier ones, so once a video frame is dropped for lack of
                // room, the rest are dropped too until a key frame fits. Sound has no such
                // dependence and loses single frames only.
                passes = passes && (!played.awaitsKeyFrame || isKeyFrame(message.payload));
                played.awaitsKeyFrame = !passes;
            }
            message.streamId = streamId;
            if (passes)
                member->link->send(message);
        }
    }
}

// Tells the players but leaves their entries in place, so they receive again if the name is
// published anew.
void Rooms::unpublish(const QString& name)
{
    for (const auto& member : _members) {
        for (const auto& [streamId, played] : member->played) {
            if (played.name == name)
                member->sendStatus(streamId, "NetStream.Play.UnpublishNotify");
        }
    }
}

} // namespace standin

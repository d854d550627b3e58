// The client against the stand-in's conference rooms.
#include "MediaTest.h"

#include "standin/MediaServer.h"
#include "standin/Server.h"

namespace {

const QString ADDRESS = "rtmp://velto.example/NorbelCommunicationServer";
const QString SECURE_ADDRESS = "rtmps://velto.example:8443/NorbelCommunicationServer";

// Keeps the first argument of the server's calls under the call's name, in order of arrival. A
// name is absent from told until its first call.
struct Guest : MediaClient {
    std::map<QString, AmfArray> told;

    void join(const QString& room, const QString& userType, const QString& address = ADDRESS)
    {
        for (const char* name : {"catchIDList", "newUserConnected", "userDiconnected",
                                 "changeUserStatus", "newMessagePosted", "requestOfUserData"}) {
            // The handler outlives the loop. It copies name, a pointer to a literal, which stays
            // valid.
            connection.onCall(name, [=, this](const AmfArray& arguments) {
                told[name].push_back(arguments.at(0));
            });
        }
        // The handlers are in place before this, so an early call from the server is not missed.
        connection.connect(address, {room, userType});
        WAIT_FOR(connection.isConnected());
        // The answer comes as a call of catchIDList, and id() can be used once that is here.
        connection.call("getIDList");
        WAIT_FOR(told.contains("catchIDList"));
    }

    // The list starts with the guest's own id. Before join() has returned, at() throws.
    AmfValue id() const { return told.at("catchIDList")[0][0]; }
};

class ConferenceRooms : public MediaTest {
protected:
    // The server is a member and so is already built when its arguments are read here.
    ConferenceRooms() { start(server.clientArguments()); }
    // The server is destroyed before the base class's members, so the runtime has to end here,
    // while the server still exists.
    ~ConferenceRooms() override { runtime.reset(); }

    standin::Server server;
};

} // namespace

TEST_F(ConferenceRooms, ParticipantsMeetTalkAndLeave)
{
    Guest first;
    Guest second;
    Guest elsewhere;
    first.join("room", "super_user");
    elsewhere.join("other", "super_user");
    second.join("room", "super_user", SECURE_ADDRESS);
    EXPECT_EQ(second.told["catchIDList"][0].items(), (AmfArray{second.id(), first.id()}));
    // It asked for super_user, but the room has one already. The guest in the other room does not
    // count.
    EXPECT_EQ(second.told["changeUserStatus"], AmfArray{"standart_user"});

    // Mixes value types to test the relay. The 70000 letters take two bytes each in UTF-8, 140000
    // in all, more than the 65535 that a short AMF0 string can hold.
    const AmfValue message = AmfValue::object({{"zoom", 1.5},
                                               {"inverted", true},
                                               {"chat", QString(70000, QChar(0x416))},
                                               {"none", nullptr},
                                               {"points", AmfArray{1, "2"}}});
    second.connection.call("usersDataRequest");
    second.connection.call("postMessageInGroup", {message, "room"});
    // This call was sent last, so the notices checked below without a wait have to be here by
    // then.
    WAIT_FOR(first.told.contains("newMessagePosted"));
    EXPECT_TRUE(first.told["newMessagePosted"][0] == message);
    EXPECT_EQ(first.told["newUserConnected"], AmfArray{second.id()});
    EXPECT_EQ(first.told["requestOfUserData"], AmfArray{second.id()});

    second.connection.close();
    WAIT_FOR(first.told["userDiconnected"] == AmfArray{second.id()});
    // Closing from the client's own side adds no status, while a removal by the server, tested
    // below, adds Closed.
    EXPECT_THAT(second.statuses, ElementsAre(MediaStatus::Succeeded));
    // The one name is its own catchIDList, so nothing leaked over from the other room.
    EXPECT_EQ(elsewhere.told.size(), 1u);

    server.media().remove(first.id().toString());
    WAIT_FOR(!first.connection.isConnected());
    EXPECT_THAT(first.statuses, ElementsAre(MediaStatus::Succeeded, MediaStatus::Closed));
}

TEST_F(ConferenceRooms, StreamsAreRelayedUntilTheyEnd)
{
    Guest sender;
    Guest receiver;
    sender.join("room", "super_user");
    receiver.join("room", "standart_user", SECURE_ADDRESS);
    // Played before anybody publishes, so the server must link the streams when the sender
    // arrives.
    const auto video = receiver.play("video");
    const auto audio = receiver.play("audio");
    // The result is not kept, so the stream is destroyed at once. It must not turn up in the
    // played list below.
    receiver.play("dropped before it has an id");
    EXPECT_EQ(devices->openDevices(), 0);

    const auto camera = conferenceCamera();
    const auto microphone = devices->openMicrophone();
    auto ownVideo = sender.publish("video");
    const auto ownAudio = sender.publish("audio");
    ownVideo->attachCamera(camera);
    ownAudio->attachMicrophone(microphone);
    WAIT_FOR(showsPattern(video->frame()) && holdsTone(devices->heard));
    // The receiver joined second and therefore has index 1.
    EXPECT_THAT(server.media().participants()[1].played, ElementsAre("video", "audio"));

    // Changes the size while publishing, which the receiver has to follow without playing anew.
    camera->setMode(240, 320, 15);
    WAIT_FOR(video->frameSize() == QSize(240, 320));
    ownAudio->attachMicrophone(nullptr);
    WAIT_FOR(!holdsTone(devices->heard));
    ownVideo.reset();
    // The picture must go away with its stream and not freeze at the last frame.
    WAIT_FOR(video->frame().isNull());
}

TEST_F(ConferenceRooms, AMachineWithoutDevicesSeesAColleagueAndMayLeaveInAHandler)
{
    devices->hasSpeaker = false;
    const QString id = server.media().addColleague({"room", "ann", "super_user", true, true});
    auto guest = std::make_unique<Guest>();
    guest->join("room", "standart_user");
    guest->connection.call("usersDataRequest");
    const auto audio = guest->play("audioData_room_" + id);
    auto video = guest->play("videoData_room_" + id);
    WAIT_FOR(showsPattern(video->frame()));
    EXPECT_EQ(guest->told["newMessagePosted"].at(0)["userData"]["userName"].toString(), "ann");

    // Destroys the connection and then the very stream whose signal is being delivered, so neither
    // may touch itself after its handlers return. The audio stream outlives its connection too.
    const Subscription leaving = video->frameChanged.connect([&] {
        guest.reset();
        video.reset();
    });
    // The one who remains is the colleague.
    WAIT_FOR(server.media().participants().size() == 1);
}

TEST_F(ConferenceRooms, RefusalsAreToldApart)
{
    using enum MediaStatus::Kind;
    const auto outcome = [](const QString& address) {
        MediaClient client;
        client.connection.connect(address, {"room", "super_user"});
        // No status may arrive during connect() itself, even for an address that is refused
        // outright.
        EXPECT_TRUE(client.statuses.empty());
        EXPECT_TRUE(eventually([&] { return !client.statuses.empty(); }));
        // Gives a surplus status time to arrive, so that the exact lists below mean something.
        settle();
        return client.statuses;
    };
    EXPECT_THAT(outcome("rtmp://velto.example/other"), ElementsAre(Rejected));
    EXPECT_THAT(outcome("rtmp://127.0.0.1:1/app"), ElementsAre(Failed));
    EXPECT_THAT(outcome("rtmps://127.0.0.1:1/app"), ElementsAre(Failed));
    EXPECT_THAT(outcome("file:///etc/passwd"), ElementsAre(SecurityError));
    EXPECT_THAT(outcome("rtmps://not-in-the-certificate.example:8443/app"),
                ElementsAre(SecureHandshakeFailed, Failed));
    // The name is good here, but this port speaks plain RTMP, so the TLS handshake fails.
    EXPECT_THAT(outcome("rtmps://velto.example:1935/app"),
                ElementsAre(SecureHandshakeFailed, Failed));
}

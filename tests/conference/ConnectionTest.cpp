#include "conference/ConferenceJourney.h"
#include "core/model/conference/NewTextChatProxy.h"
#include "core/model/core/ApplicationBuildProxy.h"
#include "core/model/core/ViewTypesProxy.h"
#include "core/model/library/DICOMDataLoader.h"
#include "platform/media/MediaDevices.h"
#include "standin/SyntheticDevices.h"

#include <QTcpServer>
#include <QTcpSocket>

using namespace MediaNotification;

namespace {

class Connection : public ConferenceJourney {
protected:
    void SetUp() override { arrive(GetParam()); }

    static int chatLength() { return app().retrieveProxy<NewTextChatProxy>()->messages()->size(); }
};
ON_TABLET(Connection);

TEST_P(Connection, SpeaksTheServersProtocol)
{
    // Present before the client joins, so the first list of ids already names a colleague whose
    // streams can be played.
    const QString other = media().addColleague({.room = "room42"});
    join(Session::ONE_STUDY);
    const QString own = connector().connectionId();
    // Joining waits only for the ids. The colleague's audio and video make the two streams, which
    // may be requested later.
    WAIT_FOR(media().participants().back().played.size() == 2);

    QStringList calls;
    for (const standin::MediaCall& call : media().calls()) {
        // The stream commands are left out, so the comparison covers the order of the remaining
        // calls; the streams are checked by name below.
        if (!QStringList{"createStream", "publish", "play"}.contains(call.name))
            calls << call.name;
    }
    EXPECT_EQ(calls.join(' '),
              "connect getAppVersion getIDList postMessageInGroup usersDataRequest");
    EXPECT_EQ(media().calls("connect")[0].arguments, (AmfArray{"room42", "super_user"}));
    // The client entered after the colleague and is therefore the last participant.
    const standin::Participant client = media().participants().back();
    EXPECT_EQ(client.published.join(' '),
              QString("audioData_room42_%1 videoData_room42_%1").arg(own));
    EXPECT_EQ(client.played.join(' '),
              QString("audioData_room42_%1 videoData_room42_%1").arg(other));
    EXPECT_EQ(connector().camera()->mode().size, QSize(320, 240));
    EXPECT_EQ(library().getSelectedStudyNodeID("0"), "1001");

    send(DISCONNECT);
    EXPECT_EQ(devices->openDevices(), 0);
    // The devices must be closed as soon as the notification returns, but the server learns of the
    // departure over the network. The one participant left is the colleague.
    WAIT_FOR(media().participants().size() == 1);
}

TEST_P(Connection, KeepsItsParticipantsWhateverTheServerSays)
{
    join(Session::TWO_STUDIES);
    const QString first = admit("first");
    const QString second = admit("second");
    const QString own = connector().connectionId();
    // First every call without its arguments, then calls with unsuitable ones: an empty list, a
    // string in place of a list, the client's own id, an id already known and one never seen. The
    // two colleagues must remain the only users listed.
    for (const char* name : {"catchIDList", "newUserConnected", "userDiconnected",
                             "changeUserStatus", "newMessagePosted", "requestOfUserData"})
        callClient(name);
    callClient("catchIDList", {AmfValue(AmfArray())});
    callClient("catchIDList", {"7"});
    callClient("newUserConnected", {own});
    callClient("newUserConnected", {first});
    callClient("userDiconnected", {"nobody"});
    EXPECT_EQ(connector().connectionId(), own);
    EXPECT_EQ(connector().userList()->size(), 2);

    // The selection starts at the first colleague, moves to the second when the first leaves, and
    // ends empty.
    EXPECT_EQ(connector().getSelectedUser()->id.get(), first);
    media().remove(first);
    WAIT_FOR(connector().getSelectedUser()->id.get() == second);
    media().remove(second);
    WAIT_FOR(!connector().getSelectedUser());
}

TEST_P(Connection, ObeysTheServersChangesOfRole)
{
    // The room already has a super user when the client arrives, which makes the client a standard
    // user on joining.
    media().addColleague({.room = "room41", .userType = UserType::SUPER_USER});
    join(Session::TWO_STUDIES);
    waitForText("Your user type will be changed to 'Standard User' because this session has "
                "already 'Super User'");
    tap("OK");
    // The change of role must not fetch the group's studies a second time.
    EXPECT_EQ(server.count("studies/group_41"), 1);

    callClient("changeUserStatus", {"super_user"});
    waitForText("Your user type will be changed to 'Super User' by server");
    tap("OK");
    ASSERT_TRUE(connector().superUserInfo());
    // An unknown type ends as standard user, so the client loses the role it was given just above.
    callClient("changeUserStatus", {"king"});
    waitForText("Server tries to change your user type from 'Super User' to unknown value: "
                "'king'.\nYour status will be changed to 'Standard User'");
    waitForStudies();
    EXPECT_EQ(offeredStudies(), "1001 1002") << "the presenter was known already";

    // Sent without callClient, whose round trip needs a client that is still connected; "none"
    // makes it disconnect.
    media().call(connector().connectionId(), "changeUserStatus", {"none"});
    WAIT_FOR(connector().status() == NetworkStatus::DISCONNECTED);
}

TEST_P(Connection, AnotherGroupBringsItsOwnStudiesAndAnEmptyChat)
{
    join(Session::TWO_STUDIES);
    send(POST_CHAT_MESSAGE, "Hello");
    send(SelectNotification::SELECT_STUDY, {Exam::MR});
    // Joins the second room without leaving the first. Chat, studies and the selected study must
    // all be those of the new group.
    join(Session::ONE_STUDY);
    EXPECT_EQ(offeredStudies(), "1001");
    EXPECT_EQ(library().getSelectedStudyNodeID("0"), "1001");
    EXPECT_EQ(chatLength(), 0);

    send(POST_CHAT_MESSAGE, "Hello");
    send(DISCONNECT);
    // Posted after disconnecting, so it must not be added: the length stays at the one "Hello" of
    // this room.
    send(POST_CHAT_MESSAGE, "Anybody?");
    EXPECT_EQ(chatLength(), 1);
}

TEST_P(Connection, FindsAGroupByItsExactTitle)
{
    // Gives the shared group the title that the user's own group 41 bears, so that the mode has to
    // tell them apart. With SHARED the title finds group 44, without a mode group 41. The cases
    // that find nothing come first, while no group has been joined yet.
    group(Session::SHARED)->title = "Tumour board";
    const std::tuple<QString, QString, GroupPtr> cases[] = {
        {"tumour board", "", nullptr},
        {"Chest follow-up", GroupMode::SHARED, nullptr},
        {"Tumour board", GroupMode::SHARED, group(Session::SHARED)},
        {"Tumour board", "", group(Session::TWO_STUDIES)}};
    for (const auto& [title, mode, joined] : cases) {
        send(CONNECT_TO_GROUP_BY_NAME, title, mode);
        EXPECT_EQ(connector().lastConnectedGroup(), joined) << title << mode;
    }

    // A group without any data must end in an error and also clear group 41, which the last case
    // left as the last connected one.
    send(CONNECT_TO_GROUP, std::make_shared<GroupInfo>());
    EXPECT_EQ(connector().status(), NetworkStatus::ERROR);
    EXPECT_FALSE(connector().lastConnectedGroup());
}

TEST_P(Connection, AViewerLeavesTheDemoSessionForTheGroupsList)
{
    // Starts from the demo session, to show that joining replaces its studies with those of the
    // group.
    send(DataNotification::CHANGE_SESSION_MODE, SessionMode::DEMO_SESSION);
    join(Session::SHARED);
    admit("okafor", UserType::SUPER_USER);
    EXPECT_EQ(offeredStudies(), "1007 1008");
}

TEST_P(Connection, LeavesNothingForTheNextUser)
{
    join(Session::SHARED);
    send(POST_CHAT_MESSAGE, "About Mr Lambert");
    signOut();
    EXPECT_EQ(library().getStudiesLoadingStatus(), Status::NOT_LOADED);
    // No suffix may remain, or the next user's study list would be requested with the group's.
    EXPECT_FALSE(app().getDICOMDataLoaderProxy()->studyListUrlSuffix());
    EXPECT_EQ(chatLength(), 0);
    EXPECT_EQ(devices->openDevices(), 0);

    signIn("basic");
    waitForStudies();
    EXPECT_EQ(offeredStudies(), "1009");
    // Names no group. The status must stay DISCONNECTED, which shows that the previous user's
    // group is not taken up again.
    send(CONNECT_TO_GROUP);
    EXPECT_EQ(connector().status(), NetworkStatus::DISCONNECTED);
}

TEST_P(Connection, TriesAFailedSecureHandshakeOnceMore)
{
    // Accepts connections but answers in plain text, so each secure handshake fails. Listening
    // without a port lets the system choose a free one, which is why the address is put together
    // only afterwards.
    QTcpServer impostor;
    impostor.listen(QHostAddress::LocalHost);
    int attempts = 0;
    QObject::connect(&impostor, &QTcpServer::newConnection, [&] {
        ++attempts;
        impostor.nextPendingConnection()->write("This is not TLS, by any means.\r\n");
    });
    // Sends connections for port 8443 of any host to the impostor and leaves the other ports
    // alone, so signing in still works.
    clientArguments =
        QStringList{"--connect-to", QString(":8443:127.0.0.1:%1").arg(impostor.serverPort())} +
        clientArguments;
    // SetUp has started a client without this argument, so a new one has to arrive.
    arrive(GetParam());
    app().getApplicationBuildProxy()->useSSLSyncConnection = true;
    // The count runs on over both rounds: each connect makes one attempt and one retry, giving 2
    // and then 4. The second round shows that a later connect gets its retry as well.
    for (const int expected : {2, 4}) {
        send(CONNECT_TO_GROUP, group(Session::TWO_STUDIES));
        WAIT_FOR(connector().status() == NetworkStatus::ERROR);
        EXPECT_EQ(attempts, expected);
    }
    EXPECT_FALSE(shows("Connection was closed"));
}

} // namespace

/*
 * Tests the sharing models without their screens: a test calls a model or sends a notification,
 * waits until the request has ended, and compares the state and message left for one study. Faults
 * queued on the server replace single answers, so refusing, empty and broken ones can be played in
 * turn. The current and the older model share a base class, which lets outcome() read both.
 */
#include "core/model/sharing/ShareStudiesProxy.h"
#include "core/model/sharing/ShareStudyProxy.h"
#include "core/model/signin/UserNamesProxy.h"
#include "core/notifications/DataNotification.h"
#include "services/net/NetServiceRespondVerifier.h"
#include "support/Journey.h"

using standin::Fault;

namespace {

const QString NODE = "1001";

class SharingModel : public Journey {
protected:
    void SetUp() override
    {
        start();
        signIn();
    }

    static ShareStudyProxy& model() { return *app().getShareStudyProxy(); }

    /// "state|text", once the request has ended.
    static QString outcome(ShareProxyBase& of = model())
    {
        // Waits only while the state is "loading", so a study without a request returns at once,
        // for instance as "notLoaded|".
        waitUntil([&] { return of.getState(NODE) != Status::LOADING; });
        return of.getState(NODE) + '|' + of.getLastInfo(NODE);
    }
};

TEST_F(SharingModel, KeepsTheListUnlessAnAnswerBringsOne)
{
    // A user without a level is accepted and keeps an empty one. This list of one user is also
    // what the failures below must leave alone.
    server.next("share/",
                Fault::answer("<r><shared_with><user><id>7</id></user></shared_with></r>"));
    model().loadUserList(NODE);
    EXPECT_EQ(outcome(), "complete|Shared user list: loaded");
    EXPECT_EQ(model().getUserList(NODE)->at(0)->shareType.get(), "");

    // A reason in auth_error comes before one in error, and an empty reason passes on to the next.
    // A request_error is not read here. Broken XML gives the text without the full stop.
    const std::pair<QByteArray, QString> listAnswers[] = {
        {"<r><auth_error error='No'/><error>Other</error></r>", "No"},
        {"<r><auth_error error=''/><error>Other</error></r>", "Other"},
        {"<r><auth_error error=''/></r>", "Data error."},
        {"<r><error/></r>", "Data error."},
        {"<r><request_error message='X'/></r>", "Data error."},
        {"", "Data error."},
        {"<r><shared_with>", "Data error"},
    };
    for (const auto& [answer, text] : listAnswers) {
        server.next("share/", Fault::answer(answer));
        model().loadUserList(NODE);
        EXPECT_EQ(outcome(), "error|Shared user list: " + text) << answer.data();
    }

    // A request for more data has a state of its own and is no error, even with a user list beside
    // it.
    const std::pair<QByteArray, QString> guestAnswers[] = {
        {"<r><requires_info/><shared_with/></r>",
         "guestUserDataRequired|Additional user data is required."},
        {"<r><request_error message=''/></r>", "error|Invite guest: Data error"},
        {"<r><", QString("error|Invite guest: ") + XmlAnswer::MALFORMED},
    };
    for (const auto& [answer, result] : guestAnswers) {
        server.next("share/", Fault::answer(answer));
        model().addGuestUser(NODE, "a@example.org");
        EXPECT_EQ(outcome(), result) << answer.data();
    }
    // Ten answers later the first list still stands; even the empty shared_with sent along with
    // requires_info did not clear it.
    EXPECT_EQ(model().getUserList(NODE)->size(), 1);
}

TEST_F(SharingModel, StopsARequestAndForgetsAllAtSignOut)
{
    model().stopLoad(NODE);
    EXPECT_EQ(outcome(), "notLoaded|");
    model().shareStudy(NODE, "{}");
    // Ignored while the share is running, so the last operation is still the share, and that is
    // what gets stopped.
    model().loadUserList(NODE);
    EXPECT_EQ(model().getLastOperation(NODE), "shareRequest");
    model().stopLoad(NODE);
    EXPECT_EQ(outcome(), "stopped|");

    // Signing out overtakes the held answer. When it is released, it must not bring back a state
    // for the user who has left.
    server.next("share/", Fault::hold());
    model().loadUserList(NODE);
    signOut();
    server.release();
    EXPECT_EQ(outcome(), "notLoaded|");
}

TEST_F(SharingModel, OlderModelSharesWithoutLevels)
{
    // Sent before the older model is registered, so it starts no request; the count of 1 below is
    // the share alone.
    send(DataNotification::LOAD_USERS_LIST_IN_SHARE_STUDIES_PROXY, NODE);
    ShareStudiesProxy& older = *app().registerProxy<ShareStudiesProxy>();
    older.addUsers(NODE, "12,13");
    EXPECT_EQ(outcome(older), "complete|Share study: complete");
    EXPECT_EQ(server.count("share/"), 1);
    EXPECT_EQ(server.world()->study(NODE)->sharedWith.size(), 2);

    // The model now holds one user while the server holds two. Loading reports success but keeps
    // the list it has, so the size stays 1.
    older.updateUsersList(NODE, {std::make_shared<SharedUserData>("9")});
    send(DataNotification::LOAD_USERS_LIST_IN_SHARE_STUDIES_PROXY, NODE);
    EXPECT_EQ(outcome(older), "complete|Shared user list: loaded");
    EXPECT_EQ(older.getUserslist(NODE)->size(), 1);

    struct Listener : Mediator {
        Listener() : Mediator("Listener") {}
        void onRegister() override
        {
            // Listening starts in onRegister(), so the listener has to be registered before the
            // guest is added.
            listen(DataNotification::GUEST_USER_DATA_REQUIRED,
                   [this](const QString& id) { asked = id; });
        }
        QString asked;
    };
    const auto listener = std::make_shared<Listener>();
    app().registerMediator(listener);
    older.addGuestUser(NODE, "a@example.org");
    WAIT_FOR(listener->asked == NODE);
    EXPECT_FALSE(server.last("share/guest").has("shareType"));
    // The older model stays in "loading" while it asks for the guest's data, so outcome() would
    // not return here.
    EXPECT_EQ(older.getState(NODE), "loading");
}

TEST_F(SharingModel, LoadsTheUserDirectoryOnRequest)
{
    send(DataNotification::LOAD_USER_NAMES_LIST);
    WAIT_FOR(app().retrieveProxy<UserNamesProxy>()->userNamesArray());
}

} // namespace

/*
 * Walks through the conference screens with taps and with messages from other participants, and
 * checks what is shown. The fixture merely brings the client up; a test joins a session itself, so
 * it can note the state beforehand and compare it after leaving. Most tests run on phone and
 * tablet alike, with isPhone() marking where the expected result differs. Video needs particular
 * care, since a picture has to arrive and then be noticed by a poll before its size can be relied
 * on. The last test needs no conference and places a callout directly on the stage.
 */
#include "conference/ConferenceJourney.h"
#include "core/model/core/SettingsProxy.h"
#include "core/view/core/Navigation.h"
#include "platform/media/VideoSurface.h"
#include "records/ViewEvent.h"
#include "records/conference/Stream.h"
#include "services/synchronization/SyncRecords.h"
#include "support/StageTest.h"
#include "views/conference/ConferenceStartupViews.h"
#include "views/conference/ConferenceVideoPanel.h"
#include "views/conference/ConferenceView.h"
#include "views/conference/UIVideoAdapter.h"
#include "views/conference/VideoDisplays.h"
#include "views/conference/mini/ConferenceCallouts.h"

namespace {

// Its appearance also tells that the menu is showing, which is why tests wait for it after leaving
// a view.
const QString MENU_TILE = "videoChatMenuItem";

class Conference : public ConferenceJourney {
protected:
    void SetUp() override { arrive(GetParam()); }

    // Looks the view up anew on each call, so no reference outlives a view that has been replaced.
    static VideoDisplay2& remoteBox() { return *waitFor<ConferenceView>()->userVideoDisplay; }

    // Waits for the first frame with a size and then lets one polling interval pass, so that the
    // adapter can notice it. The id must belong to a connected participant, as the lookup is
    // dereferenced.
    void waitForVideoOf(const QString& id)
    {
        waitUntil(
            [&] { return connector().findUserInfoById(id)->vStream->frameSize().width() > 0; });
        advance(UIVideoAdapter::POLL_MS);
    }
};
ON_PHONE_AND_TABLET(Conference);

// Adds nothing but a suite name, which lets its tests be instantiated for the tablet alone.
class TabletConference : public Conference {};
ON_TABLET(TabletConference);

TEST_P(Conference, ShowsTheParticipantThatIsPickedAndTheChat)
{
    join(Session::ONE_STUDY);
    checkPictures("conference-alone");
    const QString first = admit("okafor", UserType::STANDARD_USER, true);
    // Markup in the name must appear literally and not be rendered as bold text.
    const QString second = admit("<b>marchetti</b>", UserType::STANDARD_USER, true);
    waitForVideoOf(first);
    waitForVideoOf(second);
    EXPECT_TRUE(shows("okafor", &remoteBox()));

    // Sending with an empty field adds no message: the count below finds just the typed one and
    // the one received.
    tap("Send");
    type("Message", "The nodule in the right upper lobe has grown since the last exam.");
    tap("Send");
    receive(second, {{"letter", ChatService::getChatMessageObject("<i>Agreed</i>", "marchetti",
                                                                  "(Mar 7 9:5 GMT+2:00)")}});
    const auto rows = findAll<TextChatListREnderer>();
    ASSERT_EQ(rows.size(), 2u);
    // Does not rely on the order in which findAll() returns the rows. It picks the one that
    // contains the later message and expects it at the top of the list.
    EXPECT_EQ(waitFor<ListBase>("chatList")->rowAt(0),
              shows("<i>Agreed</i>", rows[0]) ? rows[0] : rows[1]);
    checkPictures("conference");

    tap(isPhone() ? "Members" : "Participants");
    waitFor<VideoTileListItemRendererV2>();
    checkPictures("conference-participants");
    tap(waitFor<ListBase>("miniaturesList")->rowAt(1));
    EXPECT_EQ(remoteBox().internalAdapter->stream()->id, second);
    EXPECT_TRUE(shows("<b>marchetti</b>", &remoteBox()));
    EXPECT_FALSE(findShown("placeholderGroup", &remoteBox()));
    EXPECT_FALSE(findShown<VideoTileListItemRendererV2>());

    // Turning the sender's device turns the picture as well: frames of 320 by 240 now stand
    // upright, with a ratio of 240 / 320 = 0.75.
    receive(second, {{"deviceOrientation", "default"}});
    const QRectF picture = remoteBox().internalAdapter->surface().pictureRect();
    EXPECT_NEAR(picture.width() / picture.height(), 0.75, 0.01);
}

TEST_P(Conference, AViewerSeesStudiesOnlyWhileThereIsAPresenter)
{
    join(Session::SHARED);
    EXPECT_EQ(offeredStudies(), "");
    EXPECT_EQ(shows("The presenter is not connected."), !isPhone());
    checkPictures("conference-waiting");

    const QString presenter = admit("okafor", UserType::SUPER_USER);
    EXPECT_EQ(offeredStudies(), "1007 1008");
    EXPECT_FALSE(shows("The presenter is not connected."));
    // Study 1009 is not among the two offered, so the client warns by its title and does not open
    // it. Study 1007 below is offered and opens without a warning.
    receive(presenter, {{"study", StudyService::getStudyObject("1009", "CT Head")}});
    waitForText("Study 'CT Head' must be shared with you to be able to view it.");
    tap("OK");
    receive(presenter, {{"study", StudyService::getStudyObject("1007", {})}});
    EXPECT_EQ(shows("Patient: Lambert, Victor"), !isPhone());
    EXPECT_FALSE(findShown("studyWarningLabel"));

    media().remove(presenter);
    // When the presenter leaves, the offered studies go, and the open study must be closed along
    // with them.
    WAIT_FOR(offeredStudies().isEmpty());
    EXPECT_FALSE(library().getSelectedStudy("0") || shows("Lambert"));
}

TEST_P(Conference, WarnsAboutASessionWithoutExams)
{
    join(Session::EMPTY);
    waitForText("You have no exams added to this session. Edit and select an exam(s) for review.");
    EXPECT_EQ(offeredStudies(), "");
}

TEST_P(Conference, RunsOnBehindTheViewerUntilItIsEnded)
{
    // Noted before joining, because the session replaces the list; ending the session has to bring
    // this one back.
    const QString ownStudies = offeredStudies();
    join(Session::TWO_STUDIES);
    const QString colleague = admit("okafor", UserType::STANDARD_USER, true);
    // Leaves the screen but not the session, which goes on in an inset above the viewer.
    tap("Back");
    waitFor(MENU_TILE);
    viewStudy(Exam::CT);
    auto* inset = waitFor<ConferenceVideoPanel>();
    waitForVideoOf(colleague);
    EXPECT_EQ(findShown<UIVideoAdapter>()->videoWidth(), 320);
    checkPictures("conference-inset");
    const QPoint before = inset->pos();
    drag(inset, {50, 50}, {110, 10});
    // Dragging from 50,50 to 110,10 moves the inset by the same distance, 60 to the right and 40
    // up.
    EXPECT_EQ(inset->pos() - before, QPoint(60, -40));

    send(ViewNotification::POP_TO_MENU);
    tap(MENU_TILE);
    tap("End Session");
    waitFor(MENU_TILE);
    EXPECT_EQ(connector().status(), NetworkStatus::DISCONNECTED);
    EXPECT_EQ(offeredStudies(), ownStudies);
    viewStudy(Exam::CR);
    EXPECT_FALSE(findShown<ConferenceVideoPanel>());
}

TEST_P(Conference, ADroppedConnectionCanBeJoinedAgain)
{
    const QString ownStudies = offeredStudies();
    join(Session::SHARED);
    // Removes this client's own connection on the server's side, so that it sees a closed
    // connection it did not ask for.
    media().remove(connector().connectionId());
    waitForText("Connection was closed with error:\nNetConnection.Connect.Closed");
    tap("OK");
    // The reason stays readable on the screen after the alert has been dismissed.
    EXPECT_EQ(labelText("infoLabel"), "NetConnection.Connect.Closed");
    EXPECT_TRUE(shows("The conference was cut off."));
    // The client's own list does not have to be back at once, hence the wait.
    WAIT_FOR(offeredStudies() == ownStudies);
    EXPECT_EQ(shows("Session"), !isPhone());
    checkPictures("conference-dropped");

    media().setRefusing(true);
    tap("Session");
    waitForText("NetConnection.Connect.Rejected");
    EXPECT_TRUE(shows("The conference server turned the connection down."));
    media().setRefusing(false);
    tap("Session");
    waitFor("chatList");
    // Joining again restores the same role as before the cut.
    EXPECT_TRUE(connector().isViewer());
    if (!isPhone())
        return;

    tap("Media settings");
    checkPictures("conference-media-settings");
    tap("Disconnect");
    waitForText("Disconnected");
    EXPECT_TRUE(shows("---"));
    tap("Connect");
    waitFor("chatList");
}

TEST_P(Conference, TheStartScreenFollowsTheConnectionAndEndsIt)
{
    const ViewClass startScreen =
        isPhone() ? viewClass<ConferenceStartupViewMini>() : viewClass<ConferenceStartupViewMaxi>();
    Navigation::push(startScreen);
    waitFor("Start a Conference");
    EXPECT_FALSE(shows("Back to Conference"));
    // Connects while the start screen is already open, so the screen has to pick up the change by
    // itself and offer the way back.
    send(MediaNotification::CONNECT_TO_GROUP, group(Session::TWO_STUDIES));
    EXPECT_EQ(activeView()->title(), isPhone() ? "" : "Conference");
    checkPictures("conference-start");
    tap("Back to Conference");
    waitFor("chatList");

    Navigation::push(startScreen);
    // With a connection running, this button ends it instead of opening another.
    tap("Start a Conference");
    EXPECT_EQ(connector().status(), NetworkStatus::DISCONNECTED);
}

TEST_P(TabletConference, MasksThePatientAndLeadsToTheViewer)
{
    // Must be set before joining, so that the name is masked from its first appearance.
    app().getSettingsProxy()->setAnonymize(true);
    join(Session::ONE_STUDY);
    EXPECT_TRUE(findShown("Demo, Patient"));
    EXPECT_TRUE(shows("Study: " + libraryStudy(Exam::CT)->studyDescription));
    tap("Go to Viewer");
    waitFor<ConferenceVideoPanel>();
    tap("Back");
    waitFor("chatList");
}

TEST_P(TabletConference, AnotherStreamOfTheSameSizeIsNews)
{
    join(Session::TWO_STUDIES);
    const QString first = admit("okafor", UserType::STANDARD_USER, true);
    const QString second = admit("marchetti", UserType::STANDARD_USER, true);
    waitForVideoOf(first);
    waitForVideoOf(second);
    std::vector<QSize> reported;
    const Subscription listening =
        addEventListener(remoteBox().internalAdapter, ViewEvent::VIDEO_SIZE_CHANGED,
                         [&](const QSize& size) { reported.push_back(size); });
    // The first round changes to a stream of equal size and is reported; the second picks the same
    // stream again and is not. One event in total is therefore expected.
    for (int round = 0; round < 2; ++round) {
        send(MediaNotification::SELECT_USER_BY_ID, second);
        advance(UIVideoAdapter::POLL_MS);
    }
    EXPECT_EQ(reported, std::vector{QSize(320, 240)});

    // An unknown id empties the box instead of keeping the previous participant in it.
    send(MediaNotification::SELECT_USER_BY_ID, "nobody");
    EXPECT_TRUE(findShown("placeholderGroup", &remoteBox()));
}

TEST_F(StageTest, TheGroupModeCalloutReportsOnlyTheUsersChoice)
{
    auto* callout = new GroupModeCallout;
    show(column({callout, stretch()}));
    QStringList reported;
    addEventListener(callout, ViewEvent::SELECTION_REQUEST, callout,
                     [&](const QString& mode) { reported << mode; });
    callout->setCurrentValue(GroupMode::OWN);
    // This mode is not taken over, so the value set before it remains. Neither assignment is
    // reported, as both come from code.
    callout->setCurrentValue(GroupMode::CURRENT);
    EXPECT_EQ(callout->currentValue(), GroupMode::OWN);
    tap(callout);
    ::tap("Shared with me");
    EXPECT_EQ(reported, QStringList{GroupMode::SHARED});
    EXPECT_FALSE(callout->isDropDownOpen());
}

} // namespace

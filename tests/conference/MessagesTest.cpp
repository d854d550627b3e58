/*
 * Plays one conference client against scripted partners and checks the messages that keep clients
 * in step. While it presents, a test moves its tools, advances the clock and compares what
 * takePosted() yields; while it follows, a test feeds it messages and looks at its state
 * afterwards. takePosted() also empties what it returns, so a call whose result is dropped clears
 * the way for the next comparison. Results depend on where the clock is advanced, because some
 * values wait for a tick and others leave at once. The final test drives WaitingList alone on a
 * manual clock.
 */
#include "conference/ConferenceJourney.h"
#include "core/model/display/PlayingProxy.h"
#include "core/notifications/PlayNotification.h"
#include "core/notifications/ToolNotification.h"
#include "platform/base/Convert.h"
#include "services/synchronization/SyncRecords.h"
#include "services/synchronization/WaitingList.h"

namespace {

// Sorts the members by name, so a test can list them in the order that reads best and still match
// a record whose members are in name order. Objects built without it, as in image(), must be
// written in name order by hand.
AmfValue record(AmfMembers members)
{
    std::ranges::sort(members, {}, &AmfMembers::value_type::first);
    return AmfValue::object(std::move(members));
}

class Presenting : public ConferenceJourney {
protected:
    void SetUp() override
    {
        arrive(GetParam());
        join(Session::TWO_STUDIES);
        viewStudy(Exam::CT);
        // Opening the study posts messages of its own. One tick lets the delayed ones out, and
        // taking them here gives the test an empty start.
        advance(TICK);
        takePosted();
    }

    // Adds this client's connection id as the sender. The id is read at the time of the call, so
    // the client must have joined by then.
    static AmfValue fromMe(AmfMembers members)
    {
        members.emplace_back("userId", connector().connectionId());
        return record(std::move(members));
    }

    static AmfValue image(const QString& id)
    {
        return AmfValue::object(
            {{"id", id}, {"parentSeriesId", "1001-1"}, {"parentStudyId", "1001"}});
    }
};
ON_TABLET(Presenting);

TEST_P(Presenting, CoalescesGesturesAndLetsTheRestOvertake)
{
    tools().setXYShift({1, 2});
    // Replaces the shift set just before: the tick below carries 1000000|-0.5 and no trace of 1|2.
    // The large value also shows that numbers are written without an exponent.
    tools().setXYShift({1e6, -0.5});
    tools().setZoomLevel(2);
    tools().switchTool(Tool::CURSOR, true);
    tools().setWindowLevel(300, 40);
    send(PlayNotification::CHANGE_PLAYING_SPEED, 30);
    tools().switchTool(Tool::INVERT, true);
    // No time has passed yet, so the speed and the inverting went out at once, ahead of the shift,
    // zoom, cursor and window level that were set before or between them.
    EXPECT_EQ(takePosted(),
              (AmfArray{fromMe({{"playSpeed", "30"}}), fromMe({{"activeTools", "Invert"}})}));

    // One tick releases the four waiting values together in a single message. The second tick
    // below posts nothing, so a value that has been sent is not repeated.
    advance(TICK);
    EXPECT_EQ(takePosted(), AmfArray{fromMe({{"xyShift", "1000000|-0.5"},
                                             {"zoom", 2},
                                             {"cursorEnabled", true},
                                             {"wl", "300|40"}})});
    advance(TICK);
    EXPECT_EQ(takePosted(), AmfArray());
}

TEST_P(Presenting, KeepsTheOtherPanelsToItself)
{
    // Panel "2" is not the one that is presented. Its shift, flip, ruler and chosen study must
    // stay out of the messages, while members with other names are let through.
    ToolsProxyBase* other = app().getToolProxy("2");
    other->setXYShift({5, 5});
    other->setFlipValue({-1, 1});
    other->setRulerInfo(RulerInfo{QPointF(1, 1), QPointF(9, 9)});
    send(SelectNotification::SELECT_STUDY, {Exam::MR, {}, {}, "2"});
    advance(TICK);
    for (const AmfValue& message : takePosted()) {
        for (const char* key : {"study", "series", "image", "xyShift", "flip", "ruler"})
            EXPECT_FALSE(message.has(key)) << key;
    }
}

TEST_P(Presenting, NamesTheImageAtWhichCineStops)
{
    send(PlayNotification::START_PLAYING);
    advance(200);
    send(PlayNotification::STOP_PLAYING);
    AmfArray posted = takePosted();
    // Window level messages are dropped from the comparison, so the test neither demands nor
    // forbids them while images change.
    std::erase_if(posted, [](const AmfValue& message) { return message.has("wl"); });
    // The image is named after the stop, so that followers end on the same one. This record is
    // built without the sender's id, unlike the two before it.
    EXPECT_EQ(posted, (AmfArray{fromMe({{"isPlaying", "true"}}), fromMe({{"isPlaying", "false"}}),
                                record({{"image", image("1001-1-3")}})}));
}

TEST_P(Presenting, AnswersARequestWithItsFullState)
{
    tools().setZoomLevel(1);
    tools().switchTool(Tool::MEASURE, true);
    tools().setRulerInfo(RulerInfo{QPointF(1, 2), QPointF(3, 4)});
    // The ruler was set at zoom 1 from 1,2 to 3,4. Doubling the zoom afterwards makes the answer
    // below state it as 2|4|6|8, so ruler points travel in the coordinates of the current zoom.
    tools().setZoomLevel(2);
    takePosted();
    callClient("requestOfUserData", {"9"});
    // Keeps the order in which it is given the two members, so callers name them alphabetically.
    const auto two = [](const char* a, AmfValue first, const char* b, AmfValue second) {
        return AmfValue::object({{a, first}, {b, second}});
    };
    const QString title = libraryStudy(Exam::CT)->studyDescription;
    EXPECT_EQ(takePosted(),
              AmfArray{fromMe({{"userData", two("userName", "demo", "userType", "super_user")},
                               {"cursorEnabled", false},
                               {"cursorAllowed", true},
                               {"cursorPosition", "0|0"},
                               {"deviceOrientation", "rotatedRight"},
                               {"study", two("id", "1001", "title", title)},
                               {"series", two("id", "1001-1", "parentStudyId", "1001")},
                               {"image", image("1001-1-1")},
                               {"isPlaying", "false"},
                               {"playSpeed", "20"},
                               {"activeTools", "Measure"},
                               {"xyShift", "0|0"},
                               {"zoom", 2},
                               {"wl", "520|50|Default"},
                               {"rotation", 0},
                               {"flip", "1|1"},
                               {"ruler", "2|4|6|8"}})});
    turnDevice();
    EXPECT_EQ(takePosted(), AmfArray{fromMe({{"deviceOrientation", "rotatedLeft"}})});
}

TEST_P(Presenting, IsLedByNobody)
{
    // Even a second super user cannot turn the picture or change the study of a client that
    // presents itself.
    receive(admit("rival", UserType::SUPER_USER),
            {{"rotation", 90}, {"study", StudyService::getStudyObject(Exam::MR, {})}});
    EXPECT_EQ(tools().rotationLevel(), 0);
    EXPECT_EQ(shownImageId(), "1001-1-1");
}

class Following : public ConferenceJourney {
protected:
    void SetUp() override
    {
        arrive(GetParam());
        join(Session::SHARED);
        presenter = admit("okafor", UserType::SUPER_USER);
        send(ViewNotification::OPEN_VIEWER);
        // Brings the follower to a series of study 1007 through the presenter's message. The wait
        // that follows keeps the tests from starting before its images are there.
        receive(presenter, {{"image", ImageService::getImageObject("", "1007-4", "1007")}});
        waitForImages(libraryStudy("1007"));
    }

    // Puts what the messages may change into one text, so that a single comparison reveals an
    // unwanted change. The presenter must still be connected, because the lookup is dereferenced.
    // A missing ruler is written like a default one.
    QString state() const
    {
        const UserNetInfo& sender = *connector().findUserInfoById(presenter);
        const PlayingProxy& play = *app().getPlayingProxy();
        QString text;
        QDebug(&text) << shownImageId() << tools().zoomLevel() << tools().getXYShift()
                      << tools().rotationLevel() << tools().flipValue().xFlip
                      << tools().windowWidth() << tools().windowCenter()
                      << tools().rulerInfo().value_or(RulerInfo()).toString()
                      << tools().isOn(Tool::MEASURE) << play.factor() << play.isPlaying()
                      << sender.cx.get() << sender.cursorEnabled.get()
                      << sender.videoRotation.get();
        return text;
    }

    // Connection id that admit() returned; messages sent under it count as the presenter's.
    QString presenter;
};
ON_TABLET(Following);

TEST_P(Following, SkipsEveryValueThatIsWrong)
{
    // Starts from valid values that differ from the usual ones, so that a wrong value which resets
    // a property shows up as well as one that is applied.
    receive(presenter, {{"activeTools", "MEASURE"},
                        {"ruler", "10|10|50|10"},
                        {"zoom", 2},
                        {"xyShift", "3|4"},
                        {"wl", "300|40|Lung"},
                        {"deviceOrientation", "upsideDown"}});
    ASSERT_TRUE(display().ruler());
    EXPECT_EQ(tools().rulerInfoAtCurrentZoom()->endPoint, QPointF(50, 10));
    EXPECT_EQ(connector().superUserInfo()->videoRotation, 90);
    const QString before = state();

    const AmfValue nothing = AmfValue::object({});
    // The type counts as much as the content: zoom takes the number 2 but not the text "3", and
    // cursorEnabled takes true but not "true". The last series exists, but belongs to another
    // study than the one followed.
    const std::pair<const char*, AmfArray> wrong[] = {
        {"zoom", {"3", 0, -2, NOT_A_NUMBER, INFINITY, true}},
        {"rotation", {"90", NOT_A_NUMBER, nullptr}},
        {"xyShift", {"", "5", "5|", "x|5", "Infinity|0", 5}},
        {"wl", {"", "100", "a|b", "a|b|Lung", "1|x|Default|"}},
        {"flip", {"", "-1", "-1|0", "-2|1"}},
        {"ruler", {"1|2|3|x", "|||", 4}},
        {"activeTools", {0, nothing}},
        {"playSpeed", {"fast", "0.4", "", -3, "Infinity"}},
        {"isPlaying", {true, "TRUE"}},
        {"cursorEnabled", {"true", 1}},
        {"cursorPosition", {"7", "7|y"}},
        {"deviceOrientation", {0}},
        {"series", {nothing, "1007-1", SeriesService::getSeriesObject("1001-1", "1001")}},
        {"image", {nothing, 3, ImageService::getImageObject("gone", "1007-4", "1007")}},
        {"letter", {"text", nullptr}},
        {"keyFolder", {"x"}}};
    for (const auto& [key, values] : wrong) {
        for (const AmfValue& value : values) {
            // Sends one wrong value at a time, so a failure names the culprit and none can hide
            // behind another.
            receive(presenter, {{key, value}});
            EXPECT_EQ(state(), before) << key << testing::PrintToString(value);
        }
    }

    // A bad zoom does not hold up the rest of its message. The preset is taken without usable
    // numbers, and a ruler of two parts removes the line, whereas four parts with a bad one left
    // it alone above.
    receive(presenter, {{"zoom", "3"}, {"wl", "x||Default"}, {"ruler", "1|2"}});
    EXPECT_EQ(tools().getWindowLevelPreset(), "Default");
    EXPECT_FALSE(tools().rulerInfo());
}

TEST_P(Following, PaintsWhateverTheNumbers)
{
    // Switches on the ruler and the presenter's pointer, so that their extreme positions are
    // really painted.
    receive(presenter, {{"activeTools", "Measure"}, {"cursorEnabled", true}});
    // The values are huge, tiny and, with 3e9, just beyond a signed 32-bit integer, which ends at
    // 2147483647.
    for (const double number : {1e300, 1e-300, 3e9}) {
        const QString pair = numberToText(number) + '|' + numberToText(-number);
        for (const AmfMembers& message : {AmfMembers{{"ruler", pair + "|1|1"}},
                                          {{"wl", pair}, {"cursorPosition", pair}},
                                          {{"rotation", number}},
                                          {{"zoom", number}},
                                          {{"xyShift", pair}, {"playSpeed", number}}}) {
            receive(presenter, message);
            EXPECT_FALSE(display().grab().isNull());
        }
        receive(presenter, {{"zoom", -1}, {"xyShift", "0|0"}, {"rotation", 0}});
    }
}

TEST_P(Following, IsLedOnlyByThePresenter)
{
    const QString colleague = admit("marchetti");
    // The cursor position is accepted from an ordinary participant, the rotation is not.
    receive(colleague, {{"rotation", 90}, {"cursorPosition", "4|5"}});
    callClient("newMessagePosted", {record({{"userId", "stranger"}, {"rotation", 90}})});
    EXPECT_EQ(tools().rotationLevel(), 0);
    EXPECT_EQ(connector().findUserInfoById(colleague)->cy, 5);

    // Checked on arrival: the next request for user data has the colleague state its old role.
    bool arrived = false;
    const Subscription watching =
        app().listen(MediaNotification::NEW_MESSAGE_POSTED, [&](const SyncMessage& message) {
            if (!message.values.contains("rotation"))
                return;
            // Proves that the listener ran; without it, the expectations inside could be skipped
            // unnoticed.
            arrived = true;
            EXPECT_EQ(tools().rotationLevel(), 180);
            EXPECT_EQ(connector().superUserInfo(), connector().findUserInfoById(colleague));
        });
    // Rotation and new role come in one message. The rotation is obeyed, so the role counts for
    // the very message that brings it.
    receive(colleague, {{"rotation", 180},
                        {"userData", UserDataService::getUserDataObject("m", "super_user")}});
    EXPECT_TRUE(arrived);

    takePosted();
    advance(TICK);
    callClient("requestOfUserData", {colleague});
    const AmfArray posted = takePosted();
    ASSERT_EQ(posted.size(), 1u);
    // A follower answers with six members, the sender's id included, where the presenter's full
    // state above has eighteen.
    EXPECT_EQ(posted[0].members().size(), 6u);
}

TEST_P(Following, ReloadsAListThatFailedInsteadOfWarning)
{
    server.next("studies/group_44", standin::Fault::status(500));
    send(DataNotification::RELOAD_STUDIES);
    WAIT_FOR(library().getStudiesLoadingStatus() == Status::ERROR);
    // Clears the calls made while joining, so that the count below begins at zero.
    media().forgetCalls();
    // Study 1008 is missing because the list failed to load. The client fetches the list again and
    // asks for the users' data once more, instead of warning that the study is not shared.
    media().post(presenter, {{"study", StudyService::getStudyObject("1008", "Chest")}});
    WAIT_FOR(media().calls("usersDataRequest").size() == 1);
    EXPECT_EQ(offeredStudies(), "1007 1008");
    EXPECT_FALSE(shows("must be shared"));
}

TEST(WaitingList, KeepsOneCellForEachIdAndDropsThemWhenItStops)
{
    ManualClock clock;
    WaitingList list;
    AmfArray handed;
    list.onWaitingListStep = [&](const WaitingList::Cells& cells) {
        for (const WaitingListCell& cell : cells)
            handed.push_back(cell.syncObject.toRecord());
    };
    list.start();
    list.addSyncObject({Property::FLIP, "dropped"});
    // Stopping discards what is waiting: the flip never reaches the callback, even after a new
    // start.
    list.stop();
    list.start();
    list.addSyncObject({Property::ZOOM, 1}, "a");
    list.addSyncObject({Property::ZOOM, 2});
    list.addSyncObject({Property::ROTATION, 3}, "a");
    list.setDelay(10);
    clock.advance(10);
    // Zoom 1 and rotation 3 share the cell "a", although another object was added between them.
    // The zoom of 2 has a different id and so does not overwrite the 1.
    EXPECT_EQ(handed, (AmfArray{record({{"zoom", 1}, {"rotation", 3}}), record({{"zoom", 2}})}));
}

} // namespace

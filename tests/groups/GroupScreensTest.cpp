/*
 * Plays the group screens on phone and tablet: listing, joining, creating, editing and deleting.
 * The tests go through the visible controls, and change the server's data or the app's settings
 * directly where taps would not get them there. Faults are queued before the tap that triggers
 * them: a status or an odd answer brings up an error text, and hold keeps a request open until
 * release. The waits before a check for something absent matter, since such a check would
 * otherwise pass too early.
 */
#include "GroupJourney.h"
#include "core/model/core/SettingsProxy.h"
#include "core/model/groups/GroupProxy.h"
#include "core/view/core/Navigation.h"
#include "core/view/viewer/ViewerViewMaxiMediator.h"
#include "views/viewer/maxi/ViewerViewMaxi.h"

class Groups : public GroupJourney {};
ON_PHONE_AND_TABLET(Groups);

TEST_P(Groups, AreListedAfterAReloadAndJoined)
{
    server.next("avc-group/list", Fault::status(500));
    openList();
    waitForText("Stream error.");
    checkPictures("groups-failed");
    tap("Reload");
    tap("Chest follow-up");
    EXPECT_TRUE(static_cast<ItemRendererBase*>(rowOf("Chest follow-up"))->isSelected());
    checkPictures("groups-list");

    showSharedGroups();
    QWidget* shared = rowOf("Trauma review");
    EXPECT_TRUE(shows("Daniel Okafor", shared));
    EXPECT_FALSE(findShown("Edit", shared) || findShown("Delete", shared));
    const QString list = viewType();
    const GroupPtr group = app().getGroupProxy()->getGroupByIdAndGroupMode("44", GroupMode::SHARED);
    // The row has no such buttons, so the events are sent by hand and have to be refused behind
    // them. settle gives a wrong change of view time to happen before the type is compared.
    bubbleEvent(shared, ViewEvent::EDIT_GROUP, group);
    bubbleEvent(shared, ViewEvent::DELETE_GROUP, group);
    settle();
    EXPECT_EQ(viewType(), list);

    tap("Join", shared);
    expectConferenceOf("44");
}

TEST_P(Groups, ANewOneIsJoinedDespiteAnOlderOneOfItsTitle)
{
    openList();
    rowOf("Tumour board");
    tap("New session");
    type("Session title", "Tumour board");
    pickStudies({"Chen, Wei", "Alvarez, Maria"});
    checkPictures("group-new");
    pickUsers({"Yui Nakamura", "Daniel Okafor"});
    checkPictures("group-new-users");

    server.next("avc-group/add", Fault::status(500));
    tap("Create");
    waitForText("connection error");
    EXPECT_FALSE(findShown("Join"));
    tap("Back");
    EXPECT_EQ(typedTitle(), "Tumour board");

    server.next("avc-group/add", Fault::hold());
    tap("Create");
    // The failed attempt counts as the first request. The users go in the order of their taps, 15
    // before 12, and Create is gone while the request runs.
    EXPECT_EQ(sent("avc-group/add", 2), "Tumour board|15,12|1001,1003");
    EXPECT_FALSE(findShown("Create"));
    server.release();
    waitForText("An invitation email has been sent to your guest.");
    checkPictures("group-created");
    tap("Join");
    // The new group is 45; going by the title could lead to 41.
    expectConferenceOf("45");

    signOut();
    signIn("nakamura");
    openList();
    showSharedGroups();
    EXPECT_TRUE(shows("Helen Grey", rowOf("Tumour board")));
}

TEST_P(Groups, StudyPickersFollowTheAnonymisedDisplay)
{
    openList();
    tap("New session");
    tap("Select studies");
    tap("Brennan, Thomas");
    checkPictures("group-study-picker");
    tap(isPhone() ? "OK" : "Back");
    // OK on the phone keeps the picked study on the form, while Back on the tablet drops it.
    EXPECT_EQ(shows("Brennan"), isPhone());
    tap("Back");

    app().getSettingsProxy()->setAnonymize(true);
    tap("Edit", rowOf("Tumour board"));
    waitForText("Demo, Patient");
    tap("Select studies");
    waitFor("rowTick");
    // Names for screen readers have to be masked as well, though they are not visible text.
    for (const QWidget* widget : visibleWidgets())
        EXPECT_FALSE(widget->accessibleName().contains("Alvarez"));
    EXPECT_FALSE(shows("Alvarez"));
}

TEST_P(Groups, AnEditIsRepeatedAndReachesTheList)
{
    openList();
    tap("Edit", rowOf("Tumour board"));
    EXPECT_EQ(typedTitle(), "Tumour board");
    checkPictures("group-edit");
    type("Session title", "Lung & liver");
    pickStudies({"Brennan, Thomas"});
    pickUsers({"Sara Lindqvist"});

    server.next("avc-group/edit", Fault::status(500));
    tap("Save");
    waitForText("Stream error");
    checkPictures("group-edit-failed");
    tap("Retry");
    // Group 41 starts with users 12,14 and studies 1001,1002. The ticks add user 13 and take study
    // 1002 away, and the retry repeats the same request.
    EXPECT_EQ(sent("avc-group/edit/41", 2), "Lung & liver|12,14,13|1001");
    EXPECT_EQ(typedTitle(), "Lung & liver");

    type("Session title", "Unsaved");
    server.next("avc-group/edit", Fault::answer("<r><request_success message='Saved'/></r>"));
    tap("Save");
    waitForText("Data error.");
    tap("Back");
    // Back returns the phone to the typed text but the tablet to the last saved title.
    EXPECT_EQ(typedTitle(), isPhone() ? "Unsaved" : "Lung & liver");
    tap("Back");
    EXPECT_TRUE(shows("3 users · 1 study", rowOf("Lung & liver")));
}

TEST_P(Groups, OnlyTheWholeLibraryUnbindsAStudyThatItLacks)
{
    auto bind = [this](const QStringList& nodeIds) {
        server.world()->state<standin::Groups>().find("41")->nodeIds = nodeIds;
    };
    bind({"1017", "1001"});
    openList();
    tap("Edit", rowOf("Tumour board"));
    tap("Save");
    // Study 1017 is missing from the full library and is left out of the request.
    EXPECT_EQ(sent("avc-group/edit"), "Tumour board|12,14|1001");
    typedTitle();
    tap("Back");

    bind({"1002", "1001", "1003", "1002"});
    // Now the library holds only the one study of group 42, which says nothing about the others,
    // so all bound studies stay; the doubled 1002 is sent once.
    send(DataNotification::RELOAD_STUDIES, LoadStudyListInstruction{"group_42"});
    WAIT_FOR(app().dicomLibrary()->getUnfilteredStudyList().size() == 1);
    tap("Edit", rowOf("Tumour board"));
    tap("Save");
    EXPECT_EQ(sent("avc-group/edit", 2), "Tumour board|12,14|1001,1002,1003");
}

TEST_P(Groups, AnEarlierEditThatFailsLeavesNoEmptyForm)
{
    openList();
    tap("Edit", rowOf("Tumour board"));
    type("Session title", "");
    server.next("avc-group/edit", Fault::hold());
    tap("Save");
    sent("avc-group/edit");
    tap("Back");
    // The group is opened again while its save still runs, so the screen shows loading until the
    // release.
    tap("Edit", rowOf("Tumour board"));
    waitFor("loadingGroup");
    server.release();
    waitForText("A session needs a title.");
    EXPECT_FALSE(findShown("Back to the form"));
    // Retry fetches the group instead of sending the empty title again, hence the edit count of 1.
    tap("Retry");
    EXPECT_EQ(typedTitle(), "Tumour board");
    EXPECT_EQ(server.count("avc-group/edit"), 1);
}

TEST_P(Groups, DeletingAlwaysAsksFirst)
{
    openList();
    server.next("avc-group/view", Fault::answer("<r/>"));
    tap("Edit", rowOf("Teaching round"));
    waitForText("Data error.");
    tap("Back");

    tap("Delete", rowOf("Teaching round"));
    waitForText("Delete the session “Teaching round”?");
    checkPictures("group-delete");
    server.next("avc-group/delete", Fault::answer("<r><auth_error error=''/></r>"));
    tap("Delete");
    waitForText("Data error.");
    server.next("avc-group/delete", Fault::answer("Down for maintenance"));
    tap("Try again");
    // The same error text may still be on the screen, so the count shows that the second try was
    // sent.
    WAIT_FOR(server.count("avc-group/delete/43") == 2);
    waitForText("Data error.");
    EXPECT_EQ(app().getGroupProxy()->getGroupList(GroupMode::OWN)->size(), 3);
    tap("Try again");
    rowOf("Tumour board");
    EXPECT_FALSE(shows("Teaching round"));
    EXPECT_EQ(server.count("avc-group/delete/43"), 3);
}

TEST_P(Groups, TheDeleteScreenOutwaitsAViewLeftRunning)
{
    openList();
    server.next("avc-group/view", Fault::hold());
    tap("Edit", rowOf("Teaching round"));
    // The held request has to be under way before Back, otherwise nothing would be left running
    // for the delete screen to wait for.
    WAIT_FOR(server.count("avc-group/view") == 1);
    tap("Back");
    tap("Delete", rowOf("Teaching round"));
    waitFor("loadingGroup");
    server.release();
    tap("Cancel");
    rowOf("Teaching round");
}

class TabletGroups : public GroupJourney {};
INSTANTIATE_TEST_SUITE_P(, TabletGroups, testing::Values(TABLET),
                         testing::PrintToStringParamName());

TEST_P(TabletGroups, StartFromAStudyOfTheViewer)
{
    app().tempProxy()->getProperty(ViewerViewMaxiState::KEY).displayStructure =
        ViewerDisplayStructure::LIST;
    Navigation::push<ViewerViewMaxi>();
    tap("Collaborate");
    type("Session title", "Second look");
    tap("Create");
    // No user was picked, and study 1001 comes from the viewer without a tap.
    EXPECT_EQ(sent("avc-group/add"), "Second look||1001");
}

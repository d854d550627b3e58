/*
 * Walks through sharing a study: choosing users and a level for each, inviting a guest by e-mail,
 * and reporting refusals, failures and running requests. The journeys enter by notification, by a
 * Share button or by pushing a screen, and act mostly through visible controls. They compare the
 * text shown, the rows given by levels(), and what the server received or stored. Counts of
 * "share/" include the request for the user list as well as the shares, so a screen that has only
 * loaded its list already counts one.
 */
#include "SharingJourney.h"
#include "core/model/core/SettingsProxy.h"
#include "core/model/core/ViewTypesProxy.h"
#include "core/view/core/Navigation.h"
#include "platform/ui/TextInput.h"
#include "records/reports/ReportViewData.h"
#include "views/share/ShareStudyViews.h"

using standin::Fault;

class Sharing : public SharingJourney {};
ON_PHONE_AND_TABLET(Sharing);

TEST_P(Sharing, GivesChosenUsersTheStudyAtTheirLevels)
{
    openShareScreen();
    waitForText("Not shared with any user.");
    EXPECT_TRUE(shows("Alvarez, Maria"));
    checkPictures("share-menu");
    tap("Select users");
    tap("Search");
    tap("Daniel Okafor");
    tap("Paolo Marchetti");
    checkPictures("share-search");
    tap("Done");
    // Rows count from 0 in the order of choice, so this changes Paolo only. Daniel keeps "full",
    // the level a newly chosen user starts with, and both levels appear in the request.
    tap("Report", levelRow(1));
    checkPictures("share-levels");
    tap("Save");
    waitForText("Shared with Daniel Okafor, Paolo Marchetti.");
    EXPECT_EQ(server.last("share/study")["json"],
              R"({"nid":"1001","users":[{"shareType":"full","uid":"12"},)"
              R"({"shareType":"report","uid":"14"}]})");

    tap("Back");
    openShareScreen();
    waitForText("Shared with Daniel Okafor, Paolo Marchetti.");
    EXPECT_EQ(levels(), "12:full 14:report");

    // Signing in as the receiver shows the effect of the level: with "report" his library offers
    // the report and no images.
    signOut();
    signIn("marchetti");
    EXPECT_EQ(libraryStudy(Exam::CT)->content, QStringList{"report"});
}

TEST_P(Sharing, StartsWithTheReportFromTheViewerAndTheReportScreen)
{
    // The starting level depends on where sharing begins. Here and from the viewer it is "report",
    // while a user picked on a screen opened without a level gets "full".
    send(ViewNotification::OPEN_REPORT_VIEW, libraryStudy(Exam::MR));
    if (isPhone())
        tap("More");
    tap("Share");
    EXPECT_EQ(screen().studyInfo()->nodeID.get(), Exam::MR);
    EXPECT_EQ(screen().defaultShareType(), "report");
    tap("Home");

    viewStudy(Exam::CR);
    tap("Share");
    pick({"Sara Lindqvist"});
    EXPECT_EQ(screen().studyInfo()->nodeID.get(), Exam::CR);
    EXPECT_EQ(screen().guestShareType(), "report");
    EXPECT_TRUE(screen().onlyReportIsShared());
    // Sets every row at once. With the only user moved to "images", the screen no longer counts as
    // sharing just the report.
    screen().setCommonShareType("images");
    EXPECT_EQ(levels(), "13:images");
    EXPECT_FALSE(screen().onlyReportIsShared());
}

TEST_P(Sharing, BackTakesAnUnsavedChoiceBack)
{
    // Put in place before the screen opens, because opening it loads the list. The stored level
    // must survive the addition of another user.
    server.world()->study(Exam::CT)->sharedWith["12"] = QStringList{"images"};
    openShareScreen();
    pick({"Sara Lindqvist"});
    EXPECT_EQ(levels(), "12:images 13:full");
    tap("Full", levelRow(0));
    // Nothing was saved, so Back drops both the added user and the changed level and stays on the
    // screen instead of leaving it.
    tap("Back");
    EXPECT_EQ(levels(), "12:images");

    // Daniel is already chosen, so tapping his name takes him out and leaves an empty list. Cancel
    // then brings the stored one back.
    pick({"Daniel Okafor"});
    EXPECT_EQ(levels(), "");
    tap("Cancel");
    EXPECT_EQ(levels(), "12:images");
    // The one request is the loading of the list; no choice that was taken back reached the
    // server.
    EXPECT_EQ(server.count("share/"), 1);
}

TEST_P(Sharing, ShowsWhyAShareFailedOverTheModelsList)
{
    // Makes one of the two users an owner, so that the server accepts uid 12 and refuses uid 13 in
    // the same request. The list afterwards shows what was accepted, beside the reason for the
    // rest.
    server.world()->study(Exam::CT)->ownerIds << "13";
    openShareScreen();
    pick({"Daniel Okafor", "Sara Lindqvist"});
    tap("Send");
    waitForText("Share study: \nbasic already owns this study.");
    EXPECT_EQ(levels(), "12:full");
    checkPictures("share-refused");

    pick({"Paolo Marchetti"});
    server.next("share/study", Fault::status(500));
    tap("Save");
    waitForText("Share study: the server is inaccessible.");
    // After a failed request the unsaved user is gone, and the list is the one last confirmed.
    EXPECT_EQ(levels(), "12:full");
}

TEST_P(Sharing, InvitesAGuestInTwoSteps)
{
    openShareScreen();
    tap("Invite guest");
    checkPictures("share-guest-terms");
    tap("Decline");
    tap("Invite guest");
    tap("Accept");
    tap("Images");
    type(waitFor<TextInput>("Guest's e-mail"), "a+b@example.org");
    checkPictures("share-guest");
    EXPECT_FALSE(findShown("Send"));
    // The first step sends only address, study and level. The keyword field appears because the
    // server asks for more, and from then on the address is locked.
    tap("Invite");
    type(waitFor<TextInput>("Secret keyword"), "tulip");
    EXPECT_EQ(server.last("share/guest").variables.keys(),
              (QStringList{"email", "nodeId", "shareType"}));
    EXPECT_FALSE(findShown<TextInput>("Guest's e-mail")->isEnabled());
    type("Message", "Please look");
    checkPictures("share-guest-keyword");

    // Stays in force for each request until heal(), as both this try and the Retry have to fail.
    // The count of 3 is the first step plus these two.
    server.always("share/guest", Fault::answer(standin::Reply::requestError("Mail is down")));
    tap("Invite");
    waitForText("Invite guest: Mail is down");
    checkPictures("share-guest-failed");
    tap("Retry");
    WAIT_FOR(server.count("share/guest") == 3);
    tap("Edit");
    EXPECT_FALSE(findShown("Secret keyword"));
    server.heal();
    // Nothing is typed again after Edit, so the complete set compared below shows that the keyword
    // and message were kept through the failures.
    tap("Send");
    waitForText("A 'Guest invite' has been sent to the entered email address.");
    const QMap<QString, QString> sent{{"nodeId", "1001"},
                                      {"email", "a+b@example.org"},
                                      {"shareType", "images"},
                                      {"secretKey", "tulip"},
                                      {"message", "Please look"}};
    EXPECT_EQ(server.last("share/guest").variables, sent);
}

TEST_P(Sharing, TakesUpAnInvitationThatWaitsForData)
{
    const GuestUserData guest{.email = "new@example.org", .shareType = "report"};
    openShareScreen();
    waitForText("Not shared");
    // Arrives while the screen is open and must lead to the keyword step without a tap on
    // "Invite".
    send(DataNotification::ADD_GUEST_USER, {libraryStudy(Exam::CT), guest});
    waitFor("Secret keyword");
    tap("Home");
    // The screen's own level is "full", but the guest carries "report", and the guest's level
    // wins.
    send(ViewNotification::OPEN_SHARE_STUDY, {libraryStudy(Exam::CT), "full", guest});
    waitFor("Secret keyword");
    EXPECT_EQ(screen().guestUserEMail(), guest.email);
    EXPECT_EQ(screen().guestShareType(), "report");
}

TEST_P(Sharing, RefusesStudiesThatAreNotTheUsers)
{
    openShareScreen("1005");
    waitForText("You cannot share studies belonging to other users");
    tap("OK");
    // Taken before the switch to demo mode. It is a study the user may otherwise share, so the
    // refusal can only come from the mode.
    const StudyPtr own = libraryStudy(Exam::CT);
    send(DataNotification::CHANGE_SESSION_MODE, SessionMode::DEMO_SESSION);
    send(ViewNotification::OPEN_SHARE_STUDY, {own});
    waitForText("You cannot share demo studies");
    EXPECT_FALSE(findShown<ShareStudyViewBase>());
    // Both refusals happen before the screen opens, so not even the user list was requested.
    EXPECT_EQ(server.count("share/"), 0);
}

TEST_P(Sharing, AlertsWhenTheShareOfAStudyOutsideTheLibraryFails)
{
    // Made by hand with nothing but an ID, so it is not an entry of the library. The screen opens
    // all the same, but it requests no user list.
    const auto study = std::make_shared<StudyInfo>();
    study->nodeID = "1016";
    send(ViewNotification::OPEN_SHARE_STUDY, {study});
    pick({"Sara Lindqvist"});
    EXPECT_EQ(server.count("share/"), 0);
    tap("Save");
    // The screen does not stay open after this failure, so the reason has to reach the user
    // outside it.
    waitForText("Share study: You may not share this study.");
    EXPECT_FALSE(findShown<ShareStudyViewBase>());
}

TEST_P(Sharing, ShowsARunningShareWhenReopened)
{
    openShareScreen();
    pick({"Sara Lindqvist"});
    server.next("share/study", Fault::hold());
    tap("Save");
    // The list request and the held share make two. Waiting here makes sure that the share is
    // under way before the screen is left.
    WAIT_FOR(server.count("share/") == 2);
    tap("Back");
    openShareScreen();
    waitForText("Loading...");
    server.release();
    waitForText("Shared with Sara Lindqvist.");
    // Reopening took up the running share: it neither sent it again nor loaded the list anew.
    EXPECT_EQ(server.count("share/"), 2);
}

TEST_P(Sharing, MasksThePatientAndShowsAFailedList)
{
    app().getSettingsProxy()->setAnonymize(true);
    // Queued before the screen opens, since opening is what requests the list. Without a list
    // there is nothing to add to, so "Select users" must be missing.
    server.next("study-shared-with", Fault::status(500));
    openShareScreen();
    waitForText("Shared user list: the server is inaccessible.");
    EXPECT_FALSE(findShown("Select users"));
    EXPECT_TRUE(shows("Demo, Patient"));
    EXPECT_FALSE(shows("Alvarez"));
    checkPictures("share-list-failed");
}

TEST_P(Sharing, NamesStatesThatItDoesNotExpect)
{
    openShareScreen();
    // Lets the real list request finish first, so that its answer cannot overwrite the states set
    // by hand below.
    waitForText("Not shared");
    // Each row holds the operation, its status, the label to read and the text expected there.
    // "why" is the message passed along, and it shows only for "stopped".
    const QStringList cases[] = {
        {"listRequest", "notLoaded", "globalErrorLabel", "Study information is not loaded"},
        {"listRequest", "stopped", "globalErrorLabel", "why"},
        {"listRequest", "odd", "globalErrorLabel", "Unknown status: odd"},
        {"shareRequest", "stopped", "sharingStudyInfoLabel", "why"},
        {"shareRequest", "odd", "sharingStudyInfoLabel", "Unknown status: odd"},
        {"invitationRequest", "stopped", "addGuestErrorLabel", "why"},
        {"invitationRequest", "odd", "globalErrorLabel",
         "Add Guest User: ERROR: Unknown status: odd"},
        {"none", "odd", "globalErrorLabel",
         "There are no active operations: operation=none, status=odd"},
        {"other", "odd", "globalErrorLabel", "Unknown operation=other"},
    };
    for (const QStringList& state : cases) {
        screen().setOperation(state[0], state[1], "why");
        EXPECT_EQ(labelText(state[2]), state[3]) << state[0] << ' ' << state[1];
    }
}

TEST_P(Sharing, FirstGenerationReloadsAFailedListBeforeItShares)
{
    server.next("study-shared-with", Fault::status(500));
    Navigation::push(isPhone() ? viewClass<ShareStudyViewMini>() : viewClass<ShareStudyViewMaxi>(),
                     OpenShareStudyInstruction{libraryStudy(Exam::CT)});
    waitForText("Shared user list: the server is inaccessible.");
    checkPictures("share-first-generation");
    // With no list loaded, the first Save requests the list again instead of sharing. That makes
    // two list requests; only the second Save shares.
    tap("Save");
    pick({"Daniel Okafor"});
    EXPECT_EQ(server.count("study-shared-with"), 2);
    tap("Save");
    waitFor("Invite guest");
    EXPECT_TRUE(server.world()->study(Exam::CT)->sharedWith.contains("12"));
    tap("Back");
    WAIT_FOR(!findShown<ShareStudyViewBase>());
}

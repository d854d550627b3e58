/*
 * Takes the earlier group screens through editing, joining and creating a group, then tests the
 * editing model without a screen. The phone and tablet runs share one test body that branches
 * where the screens differ. Requests are compared as title, users and studies together, so a
 * change to one part also shows that the others were kept.
 */
#include "GroupJourney.h"
#include "core/model/groups/GroupEditingProxy.h"
#include "core/model/groups/GroupProxy.h"
#include "core/notifications/GroupNotification.h"
#include "core/notifications/ModeNotification.h"
#include "core/view/core/Navigation.h"
#include "core/view/groups/GroupViewData.h"
#include "views/groups/EditGroupViews.h"
#include "views/groups/GroupListViews.h"
#include "views/groups/NewGroupViews.h"

namespace {

class EarlierGroupScreens : public GroupJourney {
protected:
    template <class Screen>
    static void edit(const QString& groupId)
    {
        // The screen finds its group id under a key made from its own class, so the property has
        // to be set before the push.
        app().tempProxy()->setProperty(TEMP_OF<EditGroupViewData, Screen>, {groupId});
        Navigation::push<Screen>();
    }
};
ON_PHONE_AND_TABLET(EarlierGroupScreens);

TEST_P(EarlierGroupScreens, EditTheMembersAndKeepTheStudies)
{
    send(GroupNotification::LOAD_GROUP_LIST);
    isPhone() ? edit<EditGroupViewMiniV2>("41") : edit<EditGroupViewMaxi>("41");
    waitForText("Paolo Marchetti");
    checkPictures("group-edit-first-generation");
    tap("Remove users");
    tap("Daniel Okafor");
    checkPictures("group-remove-first-generation");
    tap("Remove");
    EXPECT_EQ(sent("avc-group/edit/41"), "Tumour board|14|1001,1002");

    tap("Add users");
    tap("Search");
    tap("Paolo Marchetti");
    checkPictures("group-add-first-generation");
    server.next("avc-group/edit", Fault::status(500));
    tap("Add");
    tap("Retry");
    // The third request is the retry, after the removal and the failed add. User 14 was still a
    // member, so the tick adds the id a second time.
    EXPECT_EQ(sent("avc-group/edit/41", 3), "Tumour board|14,14|1001,1002");

    type("Session title", "");
    tap("Save");
    EXPECT_EQ(typedTitle(), "");
    if (isPhone()) {
        tap("Delete session");
        waitForText("Delete the session “Tumour board”?");
    }
}

TEST_P(EarlierGroupScreens, LeadIntoAConference)
{
    if (isPhone()) {
        // The last group is the only shared one; without it the shared list is empty and shows its
        // own text below.
        server.world()->state<standin::Groups>().all.pop_back();
        Navigation::push<GroupListViewMini>();
        tap("Teaching round");
        EXPECT_EQ(app().getGroupProxy()->getSelectedGroupId(GroupMode::OWN), "43");
        EXPECT_FALSE(findShown("Back to Conference"));
        // Joining the second row leads to group 42 although 43 is selected, so the button goes by
        // its row.
        tap("Join", findAll<GroupListItemRendererMiniV2>().at(1));
        expectConferenceOf("42");
        tap("Back");
        waitFor("Back to Conference");
        checkPictures("groups-first-generation");
        send(ModeNotification::CHANGE_GROUP_MODE, GroupMode::SHARED);
        waitForText("No Groups Found");
        return;
    }
    Navigation::push<NewGroupViewMaxi>();
    type("Session title", "Round");
    tap("Search");
    tap("Sara Lindqvist");
    checkPictures("group-new-older");
    tap("Create");
    waitForText("The session has been created.");
    checkPictures("group-created-older");
    EXPECT_EQ(sent("avc-group/add"), "Round|13|");
    tap("Join");
    expectConferenceOf("45");
}

class GroupEditing : public Journey {};

TEST_F(GroupEditing, RunsOneRequestAGroupAndStopsAllAtSignOut)
{
    start();
    signIn();
    GroupEditingProxy& model = *app().getGroupEditingProxy();
    // The held view keeps group 41 busy, so the removal is dropped: the operation stays view and
    // no delete/41 is sent.
    server.next("view/41", Fault::hold());
    model.viewGroup("41");
    model.removeGroup("41");
    const EditingGroupPtr held = model.getEditingGroupInfo("41");
    EXPECT_EQ(held->operation, "view");

    model.removeGroup("44");
    const EditingGroupPtr refused = model.getEditingGroupInfo("44");
    WAIT_FOR(refused->status == Status::ERROR);
    EXPECT_EQ(model.getEditingGroupInfo("44"), refused);

    // Signing out empties the model; the test's own pointers keep both records readable.
    signOut();
    EXPECT_EQ(held->information, "Stopped");
    EXPECT_FALSE(model.getEditingGroupInfo("41") || model.getEditingGroupInfo("44"));
    EXPECT_EQ(server.count("delete/41"), 0);
}

} // namespace

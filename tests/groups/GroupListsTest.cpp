/*
 * Checks the group lists behind the screens by sending notifications and reading the proxy. load
 * sends the request and waits for its end, so a test can compare status, text and lists directly
 * afterwards. The last test covers the parser for session strings on its own.
 */
#include "core/model/groups/GroupProxy.h"
#include "core/notifications/GroupNotification.h"
#include "core/notifications/ModeNotification.h"
#include "records/library/StudyInfo.h"
#include "services/parsers/groups/GroupsParser.h"
#include "support/Journey.h"

namespace {

class ListsOfGroups : public Journey {
protected:
    void SetUp() override
    {
        start();
        signIn();
        load();
    }

    static GroupProxy& groups() { return *app().getGroupProxy(); }

    void load()
    {
        send(GroupNotification::LOAD_GROUP_LIST);
        // Failure ends the wait too. It relies on send having set LOADING already, otherwise the
        // old status would end it at once.
        waitUntil([] { return groups().status() != Status::LOADING; });
    }
};

TEST_F(ListsOfGroups, HoldTheOwnAndTheSharedOnesUntilSignOut)
{
    const auto own = groups().getGroupList(GroupMode::CURRENT);
    ASSERT_EQ(own->size(), 3);
    EXPECT_EQ(own->at(0)->title.get(), "Tumour board");
    EXPECT_EQ(own->at(0)->serverName, "room41");
    EXPECT_EQ(own->at(0)->userList.at(1)->userName, "marchetti");
    EXPECT_EQ(own->at(0)->studyList.at(1)->nodeID.get(), "1002");
    EXPECT_TRUE(own->at(0)->editable && !own->at(0)->owner);

    send(GroupNotification::SELECT_GROUP, "42", GroupMode::OWN);
    EXPECT_EQ(groups().getSelectedGroupId(GroupMode::OWN), "42");
    load();
    EXPECT_EQ(groups().getSelectedGroupId(GroupMode::OWN), "41");

    // Without an argument the mode switches to the other list; CURRENT then leaves it there, which
    // is why 44 is found without naming a mode.
    send(ModeNotification::CHANGE_GROUP_MODE);
    send(ModeNotification::CHANGE_GROUP_MODE, GroupMode::CURRENT);
    const GroupPtr shared = groups().getGroupByIdAndGroupMode("44");
    ASSERT_TRUE(shared);
    EXPECT_FALSE(shared->editable);
    EXPECT_EQ(shared->owner->lastName, "Okafor");

    signOut();
    // Sign-out empties the same list object rather than replacing it, so holders of the pointer
    // see it too.
    EXPECT_EQ(groups().getGroupList(GroupMode::CURRENT), own);
    EXPECT_TRUE(own->isEmpty());
    EXPECT_EQ(groups().information(), "not loaded");
}

TEST_F(ListsOfGroups, SurviveAFailedLoad)
{
    using standin::Fault;
    // When both errors are present the auth_error text wins, and an empty text becomes "Data
    // error." The list loaded before stays as it was.
    const std::pair<Fault, QString> failures[] = {
        {Fault::status(500), "Stream error."},
        {Fault::answer("<r><groups></r>"), "Data error."},
        {Fault::answer("<r><request_error message='b'/><auth_error error='a'/></r>"), "a"},
        {Fault::answer("<r><auth_error error=''/></r>"), "Data error."},
    };
    for (const auto& [fault, text] : failures) {
        server.next("avc-group/list", fault);
        load();
        EXPECT_EQ(groups().status(), Status::ERROR);
        EXPECT_EQ(groups().information(), text);
        EXPECT_EQ(groups().getGroupList(GroupMode::OWN)->size(), 3);
    }

    // An auth_error without the error attribute is no failure, unlike the empty attribute above,
    // so the success counts and the list is emptied.
    server.next("avc-group/list",
                Fault::answer("<r><auth_error/><request_success message='none'/></r>"));
    load();
    EXPECT_EQ(groups().information(), "none");
    EXPECT_TRUE(groups().getGroupList(GroupMode::OWN)->isEmpty());
}

TEST(SessionData, NamesASharedGroupAndItsRoom)
{
    // The first two parts become id 7 and room hall, and the third is ignored. Neither of the
    // first two may be empty.
    const GroupPtr group = GroupsParser::parseSessionData("7|hall|more");
    EXPECT_EQ(group->id + group->serverName + group->type, "7hallsharedMode");
    for (const char* malformed : {"", "7", "7|", "|hall"})
        EXPECT_THROW(GroupsParser::parseSessionData(malformed), std::invalid_argument);
}

} // namespace

/*
 * Tests the ways to choose users: the picker on the share screen, the first-generation panels and
 * the pop-up. Typing starts a search after a pause, while the Search button asks at once; tapping
 * a row ticks it or takes the tick back. The selection is kept apart from the rows shown, so ticks
 * outlast later searches and are read as joined uids in the order they were set.
 */
#include "SharingJourney.h"
#include "core/model/core/AccessesModelProxy.h"
#include "platform/ui/TextInput.h"
#include "views/share/SearchUserPanels.h"

using standin::Fault;

namespace {

class UserPickers : public SharingJourney {
protected:
    static QString searchAddress()
    {
        return app().getAccessesProxy()->filteredUserNameListAddress();
    }

    static void searchFor(const QString& lastName)
    {
        type("Last name", lastName);
        pressKey(Qt::Key_Return);
        // Returns when the loading sign has gone, so rows or an error can be checked straight
        // away.
        waitUntil([] { return !findShown("loadingGroup"); });
    }
};
ON_PHONE_AND_TABLET(UserPickers);

TEST_P(UserPickers, SearchOnceAfterThePauseAndKeepTicks)
{
    openShareScreen();
    tap("Select users");
    const UserPicker* picker = waitFor<UserPicker>();
    type("Last name", "O");
    advance(749);
    type("Last name", "Oka");
    // Typing again restarts the pause: 1,498 ms have passed in all, but only 749 since the last
    // change. One more makes 750 and sends a single search, for "Oka".
    advance(749);
    EXPECT_FALSE(findShown("loadingGroup"));
    advance(1);
    tap("Daniel Okafor");
    EXPECT_EQ(server.count("user-search"), 1);
    EXPECT_EQ(server.last("user-search").body, "firstName=&lastName=Oka");

    // The search for "Nak" is still held when "Lind" is answered. Its late answer must not replace
    // the newer rows.
    server.next("user-search", Fault::hold());
    type("Last name", "Nak");
    tap("Search");
    WAIT_FOR(server.count("user-search") == 2);
    searchFor("Lind");
    server.release();
    tap("Sara Lindqvist");
    EXPECT_FALSE(shows("Nakamura"));

    searchFor("");
    // Daniel was ticked in the first search and Sara in a later one, and both ticks are still
    // there. Tapping Daniel again removes his.
    EXPECT_EQ(picker->getSelectedUsersUIDString(";"), "12;13");
    tap("Daniel Okafor");
    EXPECT_EQ(picker->getSelectedUsersUIDString(), "13");

    // A failed search keeps the rows of the last one, and says that they are not its own.
    server.next("user-search", Fault::answer("<r><auth_error error='Refused'/></r>"));
    searchFor("x");
    EXPECT_TRUE(shows("Daniel Okafor"));
    EXPECT_TRUE(shows("Refused"));
    searchFor("Zyx");
    EXPECT_FALSE(shows("Refused"));
    EXPECT_FALSE(shows("Daniel Okafor"));
    checkPictures("user-picker-nobody-found");
}

TEST_P(UserPickers, FirstGenerationPanelsSearchAndReset)
{
    UserPicker* picker =
        isPhone() ? static_cast<UserPicker*>(new SearchUsersPanelMini) : new SearchUsersPanelMaxi;
    picker->setSearchURI(searchAddress());
    auto* host = new PopUp;
    // Kept, because the same pop-up is closed and opened again below with its picker inside.
    host->keepFor(activeView());
    host->setStageFraction(1, 1);
    host->add(grow(picker));
    host->open(activeView(), true);

    searchFor("Mar");
    EXPECT_EQ(findShown<TextInput>("First name")->prompt(), "Filter by First Name");
    tap("Paolo Marchetti");
    checkPictures("user-panel-first-generation");

    host->close();
    host->open(activeView(), true);
    tap("Search");
    tap("Daniel Okafor");
    // Reopening has cleared the filter, so this search asks for everybody, while Paolo's tick from
    // before remains first in the selection.
    EXPECT_EQ(server.last("user-search")["lastName"], "");
    EXPECT_EQ(picker->getSelectedUsersUIDString(), "14,12");

    // The phone shows chosen users in a list of their own. Resetting from there must also switch
    // back to the loaded list.
    if (isPhone())
        tap("Selected");
    picker->reset();
    settle();
    EXPECT_EQ(picker->getSelectedUsersUIDString(), "");
    EXPECT_TRUE(findAll<UserCaption>().empty());
    if (auto* phone = dynamic_cast<SearchUsersPanelMini*>(picker)) {
        EXPECT_EQ(phone->listDataType(), "loaded");
    }
}

TEST_P(UserPickers, PopUpGivesItsSelectionWhenDone)
{
    auto* popUp = new SearchUserPopUpMini2;
    popUp->setSearchURI(searchAddress());
    // Starts with 99 and 13. Tapping "gone" under "Selected" removes 99, and ticking Daniel
    // appends 12, which gives "13,12".
    popUp->setSelectedUserList(
        {std::make_shared<User>(User{"99", "gone"}), std::make_shared<User>(User{"13", "basic"})});
    QString chosen;
    // Connected before the pop-up opens. The selection is read inside the callback, and only if
    // the user confirmed.
    popUp->closed.connect(popUp, [&](const PopUpResult& result) {
        chosen = result.commit ? popUp->getSelectedUsersUIDString() : "cancelled";
    });
    popUp->open(activeView(), true);
    tap("Selected");
    tap("gone");
    tap("Search");
    tap("Daniel Okafor");
    checkPictures("user-pop-up");
    tap("Done");
    EXPECT_EQ(chosen, "13,12");
}

} // namespace

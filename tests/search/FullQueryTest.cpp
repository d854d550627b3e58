#include "core/model/core/SettingsProxy.h"
#include "core/notifications/ViewNotification.h"
#include "core/view/search/QueryMediators.h"
#include "objects/alerts/Alerts.h"
#include "objects/callouts/Pickers.h"
#include "platform/ui/TextInput.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "search/SearchJourney.h"
#include "views/search/FoundStudyRows.h"
#include "views/search/maxi/QRViewMaxi.h"
#include "views/search/mini/CFindFormViewMini.h"
#include "views/search/mini/CMoveViewMini.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class FullQuery : public DeviceJourney {
protected:
    void open(const QString& appId = AppId::VELTO)
    {
        start(appId);
        signInAndLoad(*this);
        reopen();
    }

    // The two devices have different search views, but both contain a QueryFormView, so waiting
    // for that through form() serves either one. The returned form is dropped here because just
    // the wait matters.
    void reopen()
    {
        isPhone() ? Navigation::push<CFindFormViewMini>() : Navigation::push<QRViewMaxi>();
        form();
    }

    // Call this before open(), so that the account is already restricted when the form loads its
    // groups and servers.
    void letTheUserChooseServers()
    {
        server.world()->accountNamed("demo")->searchAllServers = false;
    }

    // The server list is requested a short moment after the groups are complete, hence the step of
    // 10 ms: without it the second wait could pass before that request had begun. A failed list
    // also ends the wait, which the test of an inaccessible server relies on.
    void awaitServers()
    {
        WAIT_FOR(searchModel().groupListState() == QRProxyState::COMPLETE);
        advance(10);
        WAIT_FOR(searchModel().serversListState() != QRProxyState::REQUEST);
    }

    static QueryFormView* form() { return waitFor<QueryFormView>(); }
    static void press(const QString& name) { tap(waitFor<Button>(name)); }

    // Returns after a failure as well as after a good answer, since it waits just for the end of
    // REQUEST. The caller has to check which of the two it got.
    static void awaitAnswer()
    {
        WAIT_FOR(searchModel().studiesListState() != QRProxyState::REQUEST);
        settle();
    }

    static void searchFor(const QString& name)
    {
        type("Patient name", name);
        press("Search");
        awaitAnswer();
    }

    // The number is looked up inside the callout, because the same digits may also stand elsewhere
    // on the screen.
    static void turnTo(int page)
    {
        tap(waitFor<PageListCalloutButton>());
        tap(QString::number(page), waitFor<Callout>());
        awaitAnswer();
    }

    // Scrolls first, so that the row is on screen when its box is looked up. Rows count from 0
    // within the current page. The box is returned untouched, so a caller can read it or tap it.
    static CheckBox* tick(int row)
    {
        auto* list = waitFor<List<FoundStudyPtr>>();
        list->ensureIndexIsVisible(row);
        settle();
        return waitFor<CheckBox>({}, list->rowAt(row));
    }

    static void pick(const QString& field, QDate date)
    {
        press(field);
        waitFor<DateChooserPopUp>()->spinner()->setSelectedDate(date);
        tap("OK");
    }

    // Reads the form's query rather than the button labels. From comes first, so a range may read
    // "01/02/2020 03/04/2021".
    static QString range() { return form()->query().fromDate + " " + form()->query().toDate; }
    static QString text(QDate date) { return date.toString("MM/dd/yyyy"); }
};
ON_PHONE_AND_TABLET(FullQuery);

TEST_P(FullQuery, KeepsTicksAcrossPagesAndMovesExactlyThose)
{
    for (const Word appId : SEARCH_EDITIONS) {
        for (const QString& nodeId : movedStudies(server))
            server.world()->study(nodeId)->ownerIds.clear();
        open(appId);
        searchFor("Miller");
        tap(tick(0));
        tap(tick(1));
        tap(tick(2));
        checkPictures("query-results");
        turnTo(3);
        // Row 0 was ticked on page one, so a tick kept by row position instead of by study would
        // show up here.
        EXPECT_FALSE(tick(0)->isSelected());
        tap(tick(1));
        turnTo(1);
        EXPECT_TRUE(tick(0)->isSelected() && tick(2)->isSelected());
        // Takes back the tick on 1025. Left are rows 0 and 2 of page one, 1024 and 1026, and row 1
        // of page three, which is 1065 at 20 rows a page.
        tap(tick(1));
        tap("Retrieve");
        waitForText("Studies retrieved: 3. Please reload Study List");
        EXPECT_THAT(movedStudies(server), ElementsAre("1024", "1026", "1065"));
        waitFor<ImageACPopUp>();
        checkPicture("query-moved");

        // The library is reloaded once, 2000 ms after the pop-up appears, and the pop-up itself
        // closes 1000 ms after that.
        const int lists = server.count("studies/");
        advance(2000);
        WAIT_FOR(server.count("studies/") == lists + 1);
        EXPECT_TRUE(findShown<ImageACPopUp>());
        advance(1000);
        EXPECT_FALSE(findShown<ImageACPopUp>());
    }
    waitForView(isPhone() ? "StudiesViewMini" : "ViewerViewMaxi");
}

TEST_P(FullQuery, LeavingAfterAMoveCancelsTheExitOnTheTabletOnly)
{
    open();
    searchFor("Miller");
    tap(tick(0));
    tap("Retrieve");
    waitFor<ImageACPopUp>();
    bool reloaded = false;
    const auto listening = app().listen(DataNotification::RELOAD_STUDIES, [&] { reloaded = true; });
    // Leaves during the 2000 ms before the delayed reload. The phone still sends RELOAD_STUDIES,
    // the tablet does not.
    Navigation::pop();
    advance(2000);
    EXPECT_EQ(reloaded, isPhone());
}

TEST_P(FullQuery, SendsTheChosenServerModalitiesAndDates)
{
    letTheUserChooseServers();
    open();
    awaitServers();
    EXPECT_EQ(waitFor<Button>("Server")->text(), "Northfield PACS");
    press("Server");
    checkPictures("query-servers");
    tap("Long-term archive");
    EXPECT_EQ(form()->query().serverId, "vault");
    // A change of group replaces the servers and the choice among them, so "vault" gives way to
    // "clinic" in the request below.
    press("Group");
    tap("Outpatient clinics");
    waitForText("Riverside Clinic");
    // Pressed as US then CT but sent as CT/US: the order of the taps does not reach the request.
    press("US");
    press("CT");
    tap("Last 31 days");
    type("Referring physician", "Grey");
    checkPictures("query-form");
    searchFor("Ito");
    waitForText("US Abdomen");
    const standin::Request request = server.last("cfind");
    // Today counts as one of the 31 days, so the from date lies 30 days back.
    EXPECT_EQ((QStringList{request["serverId"], request["modalities"], request["refPhysName"],
                           request["fromDate"]}),
              (QStringList{"clinic", "CT/US", "Grey",
                           SearchDate::text(Clock::now().addSecs(-30 * 86400))}));

    // On the phone Back leads from the results to the form; on the tablet it leaves the search,
    // which has to be opened anew.
    tap("Back");
    if (!isPhone())
        reopen();
    awaitServers();
    // Name and modalities survive, while the physician and the from date come back empty and add
    // nothing to the joined text.
    const QRetrieveData kept = form()->query();
    EXPECT_EQ(kept.patientName + kept.modalities.join("") + kept.referringPhysicianName +
                  kept.fromDate,
              "ItoCTUS");
    tap("Clear");
    EXPECT_EQ(form()->query().patientName + form()->query().modalities.join(""), "");
}

TEST_P(FullQuery, NeedsAPersonAndAServer)
{
    letTheUserChooseServers();
    server.world()->accountNamed("demo")->anyReferringPhysician = false;
    server.next("user-servers", Fault::reset());
    open();
    awaitServers();
    waitForText("The server is inaccessible");
    EXPECT_EQ(waitFor<Button>("Server")->text(), "--Select--");
    EXPECT_FALSE(waitFor<Button>("Search")->isEnabled());
    EXPECT_FALSE(findShown("Referring physician"));
    checkPictures("query-no-servers");
    tap("Reload");
    waitForText("Northfield PACS");
    EXPECT_FALSE(shows("The server is inaccessible"));

    press("Search");
    waitForText("Please select / enter search parameters.");
    tap("OK");
    // An accession number passes the check for empty parameters but names no person, so the second
    // message appears. Neither attempt sends a request.
    type("Accession number", "A24001");
    press("Search");
    waitForText("Enter a patient ID, patient or referring physician name for this search.");
    EXPECT_EQ(server.count("cfind"), 0);
}

TEST_P(FullQuery, AllModalitiesAreNoneAndDatesStayInOrder)
{
    open();
    // "All" becomes ticked with the last code, and the query then holds an empty list, meaning no
    // restriction, instead of every code.
    for (const Word code : QRModalities::ALL) {
        press(code);
        EXPECT_EQ(waitFor<CheckBox>("All")->isSelected(), code == QRModalities::ALL.back());
    }
    EXPECT_TRUE(form()->query().modalities.isEmpty());

    const QDate today = Clock::today(), early(2020, 1, 2), late(2021, 3, 4);
    // Tomorrow is cut back to today.
    pick("Study date to", today.addDays(1));
    EXPECT_EQ(range(), text(today) + " " + text(today));
    pick("Study date to", early);
    // A from date later than the to date is cut back to it, so picking 2021 against a to date in
    // 2020 leaves both at 01/02/2020.
    pick("Study date from", late);
    EXPECT_EQ(range(), text(early) + " " + text(early));
    pick("Study date to", late);
    EXPECT_EQ(range(), text(early) + " " + text(late));

    tap("Yesterday");
    EXPECT_FALSE(waitFor<Button>("Study date from")->isEnabled());
    // Custom does not bring back the range picked earlier: the to date is today again, not
    // 03/04/2021.
    tap("Custom");
    pick("Study date from", early);
    EXPECT_EQ(range(), text(early) + " " + text(today));
}

TEST_P(FullQuery, TellsAFailureFromAnEmptyResult)
{
    open();
    searchFor("Nobody");
    waitForText("No results found for the selected entry");
    // An error without a message falls back to "Data Error", so it cannot be mistaken for an empty
    // result.
    for (const auto& [message, shown] :
         {std::pair{"Archive offline", "Archive offline"}, {"", "Data Error"}}) {
        server.next("cfind", pageAnswer("error", message));
        tap("Reload");
        EXPECT_EQ(waitFor<Label>(shown)->color(), SearchColor::ERROR);
    }

    if (isPhone())
        tap("Back");
    searchFor("Miller");
    // Queued after the search was answered, so it hits the page request. Reload repeats that
    // request and shows the new answer's own message.
    server.next("cfind", Fault::reset());
    turnTo(2);
    waitForText("The server is inaccessible.");
    server.next("cfind", pageAnswer("error", "Page lost"));
    tap("Reload");
    waitForText("Page lost");
    checkPictures("query-failed");
}

TEST_P(FullQuery, AnonymisedResultsNameNobody)
{
    start();
    signInAndLoad(*this);
    // Set between signing in and pushing the form, which is why open() is not used here.
    app().getSettingsProxy()->setAnonymize(true);
    reopen();
    searchFor("Chen");
    auto* list = waitFor<List<FoundStudyPtr>>();
    // Proves that the rows are there; on an empty list the checks below would pass without testing
    // anything.
    EXPECT_TRUE(shows("CR Chest", list));
    for (const char* secret : {"Chen", "100902", "A24003", "Grey"})
        EXPECT_FALSE(shows(secret, list)) << secret;
    checkPictures("query-anonymised");
}

class PhoneQuery : public Journey {};

TEST_F(PhoneQuery, EveryWaitCanBeStopped)
{
    server.world()->accountNamed("demo")->searchAllServers = false;
    start(PHONE);
    signInAndLoad(*this);
    server.next("user-servers", Fault::hold());
    Navigation::push<CFindFormViewMini>();
    WAIT_FOR(searchModel().groupListState() == QRProxyState::COMPLETE);
    advance(10);
    WAIT_FOR(server.count("user-servers") == 1);
    checkPictures("query-waiting");
    tap("Stop");
    // Stopping the server list reads like a failed one, whereas stopping a search has a message of
    // its own.
    waitForText("The server is inaccessible");

    tap("Reload");
    waitForText("Northfield PACS");
    server.next("cfind", Fault::hold());
    type("Patient ID", "100231");
    tap(waitFor<Button>("Search"));
    tap("Stop");
    waitForText("The request is interrupted");
}

} // namespace

/*
 * Drives the study search form through the running app and checks both what the user sees and what
 * the server was asked. A journey signs in, opens the form from the menu, fills it and submits it;
 * a fault queued on the server beforehand decides how the next "cfind" is answered. Results are
 * read back as one string per row, so a single comparison covers their text and their order.
 */
#include "core/model/core/SettingsProxy.h"
#include "core/notifications/ViewNotification.h"
#include "records/reports/ReportViewData.h"
#include "search/SearchJourney.h"
#include "views/search/SimpleSearchView.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class SimpleSearch : public DeviceJourney {
protected:
    void open(const QString& appId = AppId::VELTO)
    {
        start(appId);
        signInAndLoad(*this);
        tap("searchMenuItem");
        waitFor<SimpleSearchView>();
    }

    // Opens the view by notification instead of the menu tile, so that a query can go with it.
    // Without a query the list of the last search comes back; with names the form opens filled in
    // and waits to be submitted.
    void reopen(const QRetrievePtr& query = {})
    {
        send(ViewNotification::OPEN_SIMPLE_SEARCH_VIEW, query);
        waitFor<SimpleSearchView>();
    }

    static void submit() { tap(waitFor<Button>("Search")); }

    static void searchFor(const QString& lastName)
    {
        type("Patient Last Name", lastName);
        pressKey(Qt::Key_Return);
    }

    // The rows in sight, from the top.
    static QStringList rows()
    {
        QStringList texts;
        for (ItemRendererBase* row : waitFor<ListBase>()->rows())
            texts << shownTexts(row).join("");
        return texts;
    }

    // Goes back from Clock::now() in steps of 86,400 seconds and formats with SearchDate, so the
    // result can be compared directly with dates in requests and rows.
    QString daysAgo(int days) const
    {
        return SearchDate::text(Clock::now().addSecs(-86400 * days));
    }
};
ON_PHONE_AND_TABLET(SimpleSearch);

TEST_P(SimpleSearch, FindsAPatientOfTheLastWeekAndKeepsTheList)
{
    {
        // The lower-case "alder" must still sort before "Allen", which a plain comparison of
        // character codes would not give. The birth years put Allen in another place when sorted
        // by date than when sorted by name.
        const auto world = server.world();
        world->addStudy({"7", "alder, Zoe", {1990, 2, 1}, "F"}, "US Abdomen",
                        world->now.addDays(-2), "11");
        world->addStudy({"8", "Allen, Tim", {1940, 5, 6}, "M"}, "MR Abdomen",
                        world->now.addDays(-1), "11");
    }
    for (const Word appId : SEARCH_EDITIONS) {
        open(appId);
        type("Patient Last Name", "Al");
        tap("Last 7 days");
        checkPictures("search-form");
        const int before = server.count("cfind");
        // Holds the answer back so that the busy state stays long enough to be checked. It has to
        // be queued before the form is submitted, and nothing arrives until release().
        server.next("cfind", Fault::hold());
        submit();
        waitForText("Searching...");
        checkPictures("search-busy");
        // Compared with a count taken in this round, because the loop searches once per edition
        // and earlier requests may still be counted.
        WAIT_FOR(server.count("cfind") > before);
        const standin::Request request = server.last("cfind");
        // The seven days include today, so the range starts six days ago, not seven.
        EXPECT_EQ(request["fromDate"] + " " + request["toDate"], daysAgo(6) + " " + daysAgo(0));
        EXPECT_EQ(request["serverId"], "all");
        server.release();

        const auto byName = ElementsAre(
            "alder, Zoe (02/01/1990); US Abdomen (" + daysAgo(2) + ")",
            "Allen, Tim (05/06/1940); MR Abdomen (" + daysAgo(1) + ")",
            testing::ResultOf([](const QString& row) { return row.left(7); }, "Alvarez"));
        EXPECT_THAT(rows(), byName);
        checkPictures("search-results");
        tap("Sort");
        checkPictures("search-sort");
        tap("Date of Birth");
        // Allen, born in 1940, comes after alder, born in 1990: the latest birth date leads. By
        // name Allen stands in the middle, so this fails if the sort did nothing.
        EXPECT_TRUE(rows().last().startsWith("Allen"));

        // Declared before the subscription because the callback writes to it by reference; locals
        // are destroyed in reverse order, so it outlives the callback.
        QString opened;
        const auto listening =
            app().listen(ViewNotification::OPEN_REPORT_VIEW,
                         [&](const StudyPtr& study) { opened = study->accessionNumber; });
        tap("Alvarez, Maria");
        EXPECT_EQ(opened, "A24001");
        waitForText("Enlarging 10 mm nodule");
        tap("Back");
        // The list was sorted by date of birth when the report opened, yet it comes back in name
        // order.
        EXPECT_THAT(rows(), byName);
    }
}

TEST_P(SimpleSearch, SaysWhenTheArchivesHoldMoreThanThePageShown)
{
    open();
    searchFor("Miller");
    const QString more = "The first 20 of 45 studies are shown";
    waitForText(more);
    checkPictures("search-results-more");
    tap("Miller, Alan");
    tap("Back");
    waitForText(more);

    tap("New search");
    searchFor("Chen");
    waitForText("CR Chest");
    EXPECT_FALSE(shows(more));
    // Catches the notice with any other numbers in it, which the exact text above would miss.
    EXPECT_FALSE(shows("are shown"));
}

TEST_P(SimpleSearch, SendsTheFieldsAsTypedButNeverAnEmptyForm)
{
    open();
    // A date range alone is not enough to search: the form answers with an alert and no request is
    // sent.
    tap("Today");
    submit();
    waitForText("Please enter search parameters");
    tap("OK");
    EXPECT_EQ(server.count("cfind"), 0);

    // An accent, a plus, a Cyrillic letter, an ampersand and a trailing space would each show a
    // mistake in encoding or an unwanted trim. With no last name, the name is sent without a
    // comma.
    type("Patient First Name", "É+Ж & co ");
    tap("Date of Birth");
    checkPictures("search-birth-date");
    // Accepting the date picker untouched gives today's date, as the request shows further down.
    tap("OK");
    submit();
    // An answer without studies shows the empty list and says nothing about it.
    ListBase* results = waitFor<ListBase>();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_THAT(shownTexts(results->parentWidget()), testing::IsEmpty());
    checkPictures("search-results-empty");
    EXPECT_EQ(server.last("cfind")["patientName"], "É+Ж & co ");
    EXPECT_EQ(server.last("cfind")["patientBD"], daysAgo(0));

    tap("New search");
    type("Patient First Name", "Wei");
    searchFor("Chen");
    waitForText("CR Chest");
    const standin::Request request = server.last("cfind");
    EXPECT_EQ(request["patientName"], "Chen, Wei");
    // Joined, the three fields are empty only if each one is, so "New search" has dropped the
    // birth date chosen before.
    EXPECT_EQ(request["patientBD"] + request["fromDate"] + request["studyDate"], "");
}

TEST_P(SimpleSearch, ExplainsEachFailureAndTriesAgain)
{
    open();
    server.setDown(true);
    searchFor("Chen");
    waitForText("The server is inaccessible.");
    checkPictures("search-failed");
    server.heal();

    // Each fault answers one request, so it is queued just before "Try Again" sends the search
    // anew. "Data Error" and "Data error" come from different answers and differ in case.
    const std::pair<Fault, QString> cases[] = {
        {pageAnswer("error", "Archive offline"), "Archive offline"},
        {pageAnswer("error", ""), "Data Error"},
        {Fault::answer("<r><auth_error/></r>"), "Data error"},
        {Fault::answer("<r>"), "not well-formed"},
    };
    for (const auto& [fault, text] : cases) {
        server.next("cfind", fault);
        tap("Try Again");
        waitForText(text);
    }
    // Sets the count back, so that the wait for exactly one request below means this retry.
    server.forgetRequests();
    server.next("cfind", Fault::hold());
    tap("Try Again");
    WAIT_FOR(server.count("cfind") == 1);
    // The answer is still held, so moving the clock on by 60,000 ms ends the wait; the view then
    // speaks of no results, not of the server.
    advance(60'000);
    waitForText("No results found. Please verify MRN / modify search range");
    tap("Edit Search");
    submit();
    waitForText("Chen, Wei");
}

TEST_P(SimpleSearch, OpensWithTheGivenNamesInPlaceOfTheKeptListAndCanAnonymise)
{
    open();
    searchFor("Chen");
    waitForText("Chen, Wei");
    tap("Back");
    // Switched on after the search has been answered, so the kept rows must be masked without
    // asking again. Name and birth date are replaced, while the study and its date stay.
    app().getSettingsProxy()->setAnonymize(true);
    reopen();
    EXPECT_THAT(rows(),
                ElementsAre("Demo, Patient (07/23/1984); CR Chest 2 views (" + daysAgo(2) + ")"));
    tap("Back");
    reopen(std::make_shared<QRetrieveData>(
        QRetrieveData{.patientFirstName = "Hana", .patientLastName = "Ito"}));
    // Still the one search from the start: neither reopening the list nor passing names sends a
    // request by itself.
    EXPECT_EQ(server.count("cfind"), 1);
    submit();
    waitForText("US Abdomen");
    EXPECT_EQ(server.last("cfind")["patientName"], "Ito, Hana");
}

} // namespace

#include "core/model/core/SettingsProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "objects/alerts/Alerts.h"
#include "platform/ui/Indicators.h"
#include "platform/ui/ViewNavigator.h"
#include "worklists/WorklistJourney.h"

#include <gmock/gmock.h>

using standin::Fault;

class Worklists : public WorklistJourney {};
ON_PHONE_AND_TABLET(Worklists);

TEST_P(Worklists, AreRequestedAtSignInAndEveryQuarterOfAnHourUntilSignOut)
{
    startSignedIn();
    QStringList types;
    for (const standin::Request& request : server.requests(LISTS)) {
        // Joining method, date range and group flag lets one comparison check all three. The types
        // are collected apart, since the two lists may be requested in either order.
        EXPECT_EQ(request.method + request["dateRange"] + request["group"], "POST30dtrue");
        types << request["type"];
    }
    EXPECT_THAT(types, testing::UnorderedElementsAre("cpl", "spl"));
    EXPECT_EQ(completed().requestData()->connectIds(), "501,502");
    WAIT_FOR(app().dicomLibrary()->getStudiesLoadingStatus() == Status::COMPLETE);

    // 899,999 ms is one short of fifteen minutes, and nothing is loading yet. The next millisecond
    // starts the second round: two lists times two rounds make four requests, while the library is
    // not asked again.
    advance(899'999);
    EXPECT_EQ(completed().status(), Status::COMPLETE);
    advance(1);
    waitForLists();
    EXPECT_EQ(server.count(LISTS), 4);
    EXPECT_EQ(server.count("studies/all"), 1);

    // The next user must get neither the rows nor the answers that are still on their way.
    server.always(LISTS, Fault::hold());
    // The third round raises the count from four to six, and both answers are held when the user
    // signs out. Two further quarters of an hour must then add no request and bring back no rows.
    advance(900'000);
    WAIT_FOR(server.count(LISTS) == 6);
    signOut();
    server.heal();
    advance(1'800'000);
    EXPECT_FALSE(completed().schedulingList() || scheduled().schedulingList());
    EXPECT_EQ(completed().status() + scheduled().status(), "nonenone");
    EXPECT_EQ(server.count(LISTS), 6);
}

TEST_P(Worklists, ShowTheirPatientsAndLeadToOneAnother)
{
    startSignedIn();
    openList("Completed");
    EXPECT_EQ(names(), "Gallo Hughes Ito Jovanovic");
    // The exam date is taken from the server's own study, so the expectation follows its data. The
    // closing bracket in the format is no date code and is copied as it stands.
    EXPECT_EQ(firstRow(), "Gallo, Lucia (12/05/1977); CT Chest (" +
                              server.world()->study("1012")->when.toString("MM/dd/yyyy)"));
    checkPictures("worklist-completed");

    tap("Scheduled");
    waitForList("Scheduled");
    EXPECT_EQ(names(), "Chen Hughes Kowalski");
    tap("Chen, Wei");
    checkPictures("worklist-scheduled");

    tap("Reviewed");
    waitForList("Reviewed");
    // The mark for a viewed exam is waited for, as it need not be there when the view appears.
    WAIT_FOR(firstRow().endsWith(") (Viewed)"));
    EXPECT_EQ(names(), "Alvarez Brennan Chen Dubois Eriksen Farouk Lambert Novak");
    choose("Physician", "Okafor, Daniel");
    EXPECT_TRUE(names().startsWith("Alvarez")) << "library studies pass every physician filter";
    openFilters();
    checkPictures("worklist-reviewed");

    tap("Completed");
    waitForList("Completed");
    // Every change of list pushes a view, even for a list that is already on the stack. Four of
    // them on top of the two that "Home" returns to make six.
    EXPECT_EQ(navigator().length(), 6);
    tap("Back");
    waitForList("Reviewed");
    tap("Home");
    EXPECT_EQ(navigator().length(), 2);
}

TEST_P(Worklists, FilterAndSortTheExams)
{
    startSignedIn();
    openList("Completed");
    choose("Physician", "Okafor, Daniel");
    EXPECT_EQ(names(), "Osei");
    // After a choice the filter fields are gone on a phone and still there on a tablet, so the
    // missing field has to agree with isPhone().
    EXPECT_EQ(findShown("Last Name") == nullptr, isPhone());
    tap("Reload");
    waitForLists();
    EXPECT_EQ(names(), "Osei");
    choose("Physician", "My Entire Group");

    choose("Sort", "Date of Birth");
    EXPECT_EQ(names(), "Ito Osei Gallo Jovanovic Hughes");
    choose("Sort", "Exam Description");
    EXPECT_EQ(names(), "Hughes Osei Gallo Jovanovic Ito");
    choose("Sort", "Exam Date");
    EXPECT_EQ(names(), "Gallo Hughes Osei Ito Jovanovic");

    // Exams are sorted newest first, so a shorter interval cuts names off the end: seven days drop
    // Jovanovic, and 24 hours drop Ito as well.
    choose("Interval", "Last 24 Hours");
    EXPECT_EQ(names(), "Gallo Hughes Osei");
    choose("Interval", "Last 7 Days");
    EXPECT_EQ(names(), "Gallo Hughes Osei Ito");

    // Names match anywhere and in any case: "O" keeps Gallo, Osei and Ito but not Hughes. With a
    // first name given, both must match, which leaves Ito.
    filterByName("O");
    EXPECT_EQ(names(), "Gallo Osei Ito");
    filterByName("o", "AN");
    EXPECT_EQ(names(), "Ito");
    openFilters();
    // "Clear" empties the name fields only. Interval, sorting and physician stay, so Jovanovic
    // remains hidden.
    tap("Clear");
    EXPECT_EQ(names(), "Gallo Hughes Osei Ito");
    EXPECT_TRUE(shows("Last 7 Days") && shows("Exam Date") && shows("My Entire Group"));
    checkPictures("worklist-filters");
    tap("Physician");
    checkPicture("worklist-physicians");
}

TEST_P(Worklists, AppointmentsSortByTheirDatesAndShowThemAsSent)
{
    startSignedIn();
    openList("Scheduled");
    // The rows mix ConnectId as text and as number, and "adams" has a birth date that is no date
    // and an empty appointment. Such values must neither stop the loading nor lose the row.
    reloadWith(R"(
        {"Patient": "adams, A", "DateOfBirth": "soon", "DateOfService": "", "ConnectId": "9"},
        {"Patient": "Doe, Jane", "DateOfBirth": "01/15/1970", "DateOfService": "2015-03-04 09:00 AM",
         "ExamDescription": "MR", "Referral": "Grey", "ConnectId": 502},
        {"Patient": "Cher", "DateOfBirth": "12/01/1950", "DateOfService": "2015-03-04 01:00 PM",
         "ExamDescription": "ct", "Referral": "Other", "ConnectId": "501"})");
    EXPECT_EQ(names(), "") << "the screen keeps the own name that it found first";
    // Opening the list again makes a new screen, which takes the own name from the rows now
    // loaded. That is Doe's referral, so Cher is left out although its ConnectId also belongs to
    // the user.
    openList("Scheduled");
    EXPECT_EQ(firstRow(), "Doe, Jane (01/15/1970); MR (2015-03-04 09:00 AM)");
    EXPECT_EQ(names(), "Doe");

    choose("Physician", "My Entire Group");
    EXPECT_EQ(names(), "adams Cher Doe");
    // Dates are compared as dates: as text, "01/15/1970" would come before "12/01/1950", and
    // "01:00 PM" before "09:00 AM". Rows without a usable date go last.
    choose("Sort", "Date of Birth");
    EXPECT_EQ(names(), "Cher Doe adams");
    choose("Sort", "Appointment Date");
    EXPECT_EQ(names(), "Doe Cher adams");
    // Case is ignored, since "MR" would otherwise precede "ct". The row without a description
    // comes last.
    choose("Sort", "Study Description");
    EXPECT_EQ(names(), "Cher Doe adams");
}

TEST_P(Worklists, MyPatientsMeansOneReferralName)
{
    startSignedIn();
    const QByteArray foreign = R"({"Patient": "Foreign", "Referral": "X", "ConnectId": "9"})";
    openList("Completed");
    choose("Physician", "Okafor, Daniel");
    reloadWith(foreign);
    EXPECT_EQ(names(), "Foreign");
    // The filter settles on referral "B". "Named" therefore passes without a ConnectId, while
    // "First" is dropped although 501 is one of the user's own.
    reloadWith(foreign + R"(, {"Patient": "First", "Referral": "A", "ConnectId": "501"},
        {"Patient": "Last", "Referral": "B", "ConnectId": "502"}, {"Patient": "Named", "Referral": "B"})");
    EXPECT_EQ(names(), "Last Named");

    // With no own row to take a name from, the scheduled list shows nothing, whereas the completed
    // list above showed the foreign row.
    openList("Scheduled");
    reloadWith(foreign);
    openList("Scheduled");
    EXPECT_EQ(names(), "");
    EXPECT_TRUE(shows("No patients to show"));
}

TEST_P(Worklists, AnonymisedRowsHideTheNameButAreStillFoundByIt)
{
    startSignedIn();
    app().getSettingsProxy()->setAnonymize(true);
    for (const char* list : {"Reviewed", "Completed", "Scheduled"}) {
        openList(list);
        EXPECT_TRUE(firstRow().startsWith("Demo, Patient (")) << firstRow();
        EXPECT_FALSE(shows("Chen") || shows("Hughes"));
    }
    // The filter still compares the real name: "hugh" finds Hughes, whose row appears under the
    // replacement name.
    filterByName("hugh");
    EXPECT_TRUE(firstRow().startsWith("Demo, Patient (04/27/1953); CT Chest")) << firstRow();
}

TEST_P(Worklists, AnUnknownNameOffersTheArchiveSearch)
{
    // Each application names its own database in the question, so the client is started anew for
    // each. The last one's alert stays open for the checks after the loop.
    for (const auto& [appId, database] :
         {std::pair{AppId::KORVA, "Merriden"}, {AppId::DUV, "TaniX"}, {AppId::VELTO, "VELTO"}}) {
        startSignedIn(appId);
        openList("Completed");
        filterByName("Miller", "Beth");
        EXPECT_EQ(
            waitFor<AlertPopUp>()->text(),
            QString("Patient not found. Would you like to Search the %1 Database?").arg(database));
    }
    checkPictures("worklist-not-found");
    EXPECT_EQ(waitFor<Scroller>({}, waitFor<AlertPopUp>())->maximumScrollPosition(), 0);
    tap("No");
    EXPECT_EQ(names(), "");

    // The name fields are still filled, so applying them again brings the question back. "Yes"
    // must carry both names over to the search.
    openFilters();
    tap("Apply");
    tap("Yes");
    waitForView(isPhone() ? "SimpleSearchViewMini" : "SimpleSearchViewMaxi");
    EXPECT_TRUE(shows("Miller") && shows("Beth"));
}

TEST_P(Worklists, AFailureShowsItsTextKeepsTheRowsAndIsCuredByReloading)
{
    startSignedIn();
    openList("Completed");
    // Pairs an answer with the status text it must produce. Missing or unusable results count as
    // no patients, a message is shown literally with its tags, and the text of a server error 500
    // is not shown at all.
    const std::pair<const char*, const char*> failures[] = {
        {R"({"status": {"status": "success"}, "results": []})", "No patients found"},
        {R"({"status": {"status": "success"}, "results": 4})", "No patients found"},
        {R"({"status": {"status": "no", "message": "<b>Closed</b>"}})", "<b>Closed</b>"},
        {R"({"status": "success"})", "Data error"},
        {"17", "Data error"},
        {R"({"status": {)", "The server's answer is not valid JSON."},
        {R"({"status": {"status": "no", "message": "500 Internal Server Error"}})", ""}};
    for (const auto& [answer, text] : failures) {
        server.next(LISTS, Fault::answer(answer));
        tap("Reload");
        waitForLists();
        EXPECT_EQ(shownTexts(waitFor<WorklistStatusLine>()).join(""), text) << answer;
        EXPECT_EQ(names(), "Gallo Hughes Ito Jovanovic");
    }

    server.next(LISTS, Fault::hold());
    // Forgetting the earlier requests makes the count of one stand for this reload, which must be
    // on its way before the clock is moved past the timeout.
    server.forgetRequests();
    tap("Reload");
    WAIT_FOR(server.count(LISTS) == 1);
    EXPECT_TRUE(findShown<BusyIndicator>());
    advance(60'000);
    waitForText("Error: Request Timeout");
    checkPictures("worklist-timeout");

    // Fields of the wrong type become blank and the null row gets an empty name, which causes the
    // trailing space in the joined names. "Read" is missing because its flag is the text "0",
    // while the number 0 does not hide a row.
    reloadWith(R"({"Patient": "<i>Odd</i>", "DateOfBirth": 3, "ExamDescription": [], "Reviewed": 0},
                  null, {"Patient": "Read", "Reviewed": "0"})");
    EXPECT_FALSE(findShown<WorklistStatusLine>());
    EXPECT_EQ(names(), "<i>Odd</i> ");
    EXPECT_EQ(firstRow(), "<i>Odd</i> ();  ()");
}

TEST_P(Worklists, TheReviewedListReloadsEachOfItsSourcesAlone)
{
    startSignedIn();
    openList("Reviewed");
    // The list draws on the worklist and on the library. Both must have finished before the
    // requests are forgotten, or a late one would be counted with the two reloads below.
    WAIT_FOR(!findShown<WorklistStatusLine>());
    server.forgetRequests();

    server.next(LISTS, Fault::answer(R"({"status": {"status": "success"}})"));
    tap("Reload reviewed");
    waitForLists();
    EXPECT_FALSE(findShown<WorklistStatusLine>());

    server.next("studies/all", Fault::answer(standin::Reply::requestError("Closed for the night")));
    tap("Reload retrieved");
    waitForText("Closed for the night");
    EXPECT_EQ(server.count(LISTS), 1);
    EXPECT_EQ(server.count("studies/all"), 1);
    checkPictures("worklist-library-failed");
}

#include "core/view/mypatients/MyImportMediators.h"
#include "mypatients/MyPatientsJourney.h"
#include "platform/net/Http.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewNavigator.h"
#include "search/SearchJourney.h"
#include "views/mypatients/MyImportViews.h"
#include "views/mypatients/MyPatientsViews.h"
#include "views/search/Choosers.h"
#include "views/search/SearchControls.h"

using standin::Fault;

namespace {

struct PagedScreen {
    // Must equal the view's TYPE, because waitForView() and the comparisons in the tests use it.
    // It also names the test and its pictures.
    const char* name;
    Device device;
    ViewClass viewClass;
};

// GoogleTest builds the test's name from this text, so it may hold nothing but letters, digits and
// underscores.
void PrintTo(const PagedScreen& screen, std::ostream* out)
{
    *out << screen.name;
}

class PagedSearch : public MyPatientsJourney<Journey>,
                    public testing::WithParamInterface<PagedScreen> {
protected:
    void SetUp() override
    {
        // Brings the Miller family into the period, for three pages.
        for (auto world = server.world(); standin::Study & study : world->studies) {
            if (study.patient.name.startsWith("Miller")) {
                // Twenty days back lies within the "Last 30 days" that search() chooses.
                study.when = world->now.addDays(-20);
                study.referrerId = "11";
            }
        }
        // The studies are changed before this, so that whatever signing in loads already sees
        // them.
        start(GetParam().device);
        enter();
        // The view that signing in leads to, kept so that the tests can tell when they are back.
        _menu = viewType();
    }

    QString type() const { return GetParam().name; }
    bool isImport() const { return type().startsWith("MyImport"); }

    void open()
    {
        Navigation::push(GetParam().viewClass);
        waitForView(type());
    }

    void search()
    {
        // The phone's my-import screen has no control for the period.
        if (isImport() && isPhone())
            app().tempProxy()->setProperty(TempKey<MyImportViewData>{MyImportViewMini2::TYPE},
                                           {.timeInterval = "Last 30 days"});
        // The phone's import screen gets its period from the property stored above and no tap
        // follows for it, so the property has to be there before the screen opens.
        open();
        if (isImport() && !isPhone())
            tap("My Patients");
        if (!isImport() || !isPhone())
            tap("Last 30 days");
        waitForRow("Gallo");
    }

    static void turnTo(const QString& page)
    {
        tap(waitFor<PageListCalloutButton>());
        // Looks for the page's number in the pop-up alone, as the same digits may stand elsewhere
        // on the screen.
        tap(page, waitFor<PopUp>());
    }

    QString _menu;
};

INSTANTIATE_TEST_SUITE_P(
    , PagedSearch,
    testing::Values(PagedScreen{"MyPatientsViewMaxi", TABLET, viewClass<MyPatientsViewMaxi>()},
                    PagedScreen{"MyPatientsViewMini", PHONE, viewClass<MyPatientsViewMini>()},
                    PagedScreen{"MyImportViewMaxi", TABLET, viewClass<MyImportViewMaxi>()},
                    PagedScreen{"MyImportViewMaxi2", TABLET, viewClass<MyImportViewMaxi2>()},
                    PagedScreen{"MyImportViewMini2", PHONE, viewClass<MyImportViewMini2>()}),
    testing::PrintToStringParamName());

/// The imports that have a Sort control; the first tablet screen's grid sorts by its headers.
class SortedImport : public PagedSearch {};
INSTANTIATE_TEST_SUITE_P(
    , SortedImport,
    testing::Values(PagedScreen{"MyImportViewMaxi2", TABLET, viewClass<MyImportViewMaxi2>()},
                    PagedScreen{"MyImportViewMini2", PHONE, viewClass<MyImportViewMini2>()}),
    testing::PrintToStringParamName());

TEST_P(PagedSearch, KeepsPageAndTicksOverAReportAndMovesThemAll)
{
    search();
    tick("Gallo");
    // Taken with Gallo ticked, before the page is turned.
    checkPictures("mypatients-" + type());
    turnTo("2");
    WAIT_FOR(names().startsWith("Miller"));
    tick("Miller");

    readReportOf("Miller");
    // Back from the report, the screen must still be on page 2 with its tick.
    EXPECT_TRUE(names().startsWith("Miller"));
    EXPECT_TRUE(isTicked("Miller"));
    // One search for each of the two pages, so the return from the report asked for nothing.
    EXPECT_EQ(server.count(SEARCHES), 2);

    tap("Retrieve");
    expectExitAfterMove(_menu);
    // Two UIDs, although Gallo's page is no longer in sight: ticks are gathered over the pages.
    EXPECT_EQ(server.last(MOVES)["studyInstanceUIDs"].split('|').size(), 2);
    EXPECT_EQ(server.last(MOVES)["cfindCache"], "mpl");
}

TEST_P(PagedSearch, SaysThatAPageFailed)
{
    search();
    // Queued after the first page has arrived, so that it hits page 2.
    server.next(SEARCHES, Fault::status(503));
    turnTo("2");
    EXPECT_EQ(waitFor<Label>("The server is inaccessible.")->color(), SearchColor::ERROR);
    // The first phone screen drops the rows it had, and the other four keep page 1.
    EXPECT_EQ(names().contains("Gallo"), type() != MyPatientsViewMini::TYPE);
}

TEST_P(PagedSearch, TellsThePagesOwnMessage)
{
    // The first phone screen tells only of a failed page or a warning, and only its list says
    // that it has no rows. The rows of a failed page are unknown, so no list says so then.
    const bool isPhoneMenu = type() == MyPatientsViewMini::TYPE;
    // The shown text differs from the message in one case, an error without a message, which
    // becomes "Data Error". The other empty messages stay empty, though the label is still there
    // where isTold holds.
    const struct {
        QString status, message, shown;
        QColor color;
        bool isTold, saysNoRows;
        QString picture;
    } cases[] = {
        {"success", "Nothing today", "Nothing today", SearchColor::PLAIN, !isPhoneMenu, isPhoneMenu,
         ""},
        {"success", "", "", SearchColor::PLAIN, !isPhoneMenu, isPhoneMenu, ""},
        {"error", "", "Data Error", SearchColor::ERROR, true, false, "failed"},
        {"error", "Archive offline", "Archive offline", SearchColor::ERROR, true, false, ""},
        {"warning", "Partly answered", "Partly answered", SearchColor::WARNING, true, isPhoneMenu,
         "warning"},
        {"warning", "", "", SearchColor::WARNING, true, isPhoneMenu, ""},
    };
    search();
    for (const auto& [status, message, shown, color, isTold, saysNoRows, picture] : cases) {
        SCOPED_TRACE((status + " " + message).toStdString());
        const int searches = server.count(SEARCHES);
        // A total that the rows do not make up, which the screens show as the server gives it.
        server.next(SEARCHES, pageAnswer(status, message, {}, 45));
        tap("Reload");
        WAIT_FOR(server.count(SEARCHES) == searches + 1);
        // The count rises when the request reaches the server, while its answer may still be on
        // the way. Checking now would read the old rows.
        waitUntil([] { return Http::activeRequests() == 0; }, "the answer");
        EXPECT_EQ(names(), "");
        // Looks without waiting, because a missing label is a valid outcome on the first phone
        // screen.
        const Label* label =
            findShown<Label>(isPhoneMenu ? "cFindInformationLabel" : "studiesInfo");
        ASSERT_EQ(label != nullptr, isTold);
        if (label) {
            EXPECT_EQ(label->text(), shown);
            EXPECT_EQ(label->color(), color);
        }
        EXPECT_TRUE(shows("Total results: 45"));
        EXPECT_EQ(shows("No patients to show"), saysNoRows);
        EXPECT_FALSE(shows("No results found for the selected entry"));
        if (!picture.isEmpty())
            checkPictures("mypatients-" + picture + "-" + type());
    }
}

TEST_P(PagedSearch, ReloadsItsOwnSearch)
{
    search();
    // No period is chosen again, so the screen has to remember what it searched for.
    tap("Reload");
    WAIT_FOR(server.count(SEARCHES) == 2);
    waitForRow("Gallo");
}

TEST_P(SortedImport, SortsItsImportsAndKeepsTheOrderOverAReport)
{
    const auto sortBy = [](const QString& field) {
        tap("Sort");
        tap(field, waitFor<PopUp>());
    };
    const auto dates = [] {
        settle();
        const Rows* list = findShown<Rows>();
        QList<QDate> dates;
        for (int index = 0; index < list->count(); ++index)
            dates << QDate::fromString(list->itemAt(index)->studyDate, "MM-dd-yyyy");
        return dates;
    };
    search();
    const QString arrived = names();
    sortBy("Date");
    const QList<QDate> newestFirst = dates();
    // Text that does not parse gives invalid dates, which are equal to one another and would pass
    // the order check below.
    ASSERT_TRUE(newestFirst.first().isValid());
    // Read backwards the dates must rise, so the newest come first and equal ones may stand
    // together.
    EXPECT_TRUE(std::is_sorted(newestFirst.rbegin(), newestFirst.rend()));
    // Without a change of order the sort would have proved nothing.
    EXPECT_NE(names(), arrived);

    // Takes the family name of the first row, since names() separates the rows by spaces.
    readReportOf(names().section(' ', 0, 0));
    EXPECT_EQ(dates(), newestFirst);
    sortBy("Last name");
    EXPECT_EQ(names(), arrived) << "they arrive by name";
}

TEST_P(PagedSearch, OpensNothingForARowWithoutAUid)
{
    search();
    // Neither this study nor Gallo's row keeps a UID, and two missing UIDs must not pass for a
    // match.
    app().dicomLibrary()->getStudyInformation("1002")->studyInstanceUid = "";
    findShown<Rows>()->itemAt(int(names().split(' ').indexOf("Gallo")))->studyInstanceUid = "";
    tap("Open", rowOf("Gallo"));
    settle();
    EXPECT_EQ(viewType(), type());
}

TEST_P(PagedSearch, OpensTheViewerOverTheMenu)
{
    search();
    tap("Open", rowOf("Gallo"));
    EXPECT_EQ(viewType(), type()) << "the library lacks that study";
    tap("Open", rowOf("Alvarez"));
    expectViewerOn("1001");
    // One step back leads to the menu, so the viewer has taken the search screen's place and does
    // not lie on top of it.
    Navigation::pop();
    waitForView(_menu);
}

TEST_P(PagedSearch, ANewVisitOrUserStartsEmpty)
{
    search();
    // The import screens start afresh when the stored view data is cleared, while the my-patients
    // screens are tested with a change of user.
    if (isImport()) {
        Navigation::pop();
        waitForView(_menu);
        app().tempProxy()->clear();
    } else {
        signOut();
        enter("okafor");
        // Names a content type but no period, so the screen has nothing to search by.
        app().tempProxy()->setProperty(TempDataField::MY_PATIENTS_VIEW_DATA,
                                       {.contentType = ContentType::MY_PATIENTS});
    }
    open();
    EXPECT_EQ(names(), "");
    // Still the one request from search(), so opening the screen did not repeat it.
    EXPECT_EQ(server.count(SEARCHES), 1);
}

class FirstGeneration : public MyPatientsJourney<DeviceJourney> {};
ON_PHONE_AND_TABLET(FirstGeneration);

TEST_P(FirstGeneration, ListsScheduledPatients)
{
    start();
    enter();
    // The two layouts are separate view classes, so the device decides which one is pushed.
    isPhone() ? push<MyPatientsViewMini>() : push<MyPatientsViewMaxi>();
    tap("Next 7 days");
    waitForText("Kowalski");
    EXPECT_TRUE(shows(isPhone() ? "Total results: 2" : "Viewing scheduled patients, Next 7 days"));
}

class SecondGeneration : public MyPatientsJourney<Journey> {};

TEST_F(SecondGeneration, LeadsToTheGroupsLists)
{
    start();
    enter();
    push<MyPatientsViewMaxi2>();
    tap("Last 7 days");
    waitForRow("Gallo");
    // The user's own list asks with group false, and the group's list further down with true.
    EXPECT_EQ(server.last(LISTS)["group"], "false");
    EXPECT_TRUE(findShown<Rows>()->itemAt(int(names().split(' ').indexOf("Alvarez")))->wasMoved);
    checkPictures("mypatients-second");
    tick("Gallo");
    // Sends no move from this screen, as the count at the end of the test confirms.
    tap("Retrieve");

    // An answer without a status counts as a data error, and the rows from before stay.
    server.next(LISTS, Fault::answer("{}"));
    tap("Reload");
    waitForText("Data error");
    waitForRow("Gallo");

    tap("My Group");
    waitForView(MyGroupViewMaxi::TYPE);
    // The group's screen opens without a period, so it does not take over the one chosen before.
    EXPECT_FALSE(shows("Viewing"));
    tap("Next 30 days");
    waitForText("Kowalski");
    EXPECT_EQ(server.last(LISTS)["group"], "true");
    checkPictures("mypatients-group");
    tap("Last 7 days");
    readReportOf("Gallo");
    // The period survives the visit to the report.
    EXPECT_TRUE(shows("Viewing completed patients, Last 7 days"));

    tap("Back");
    waitForView(MyPatientsViewMaxi2::TYPE);
    // The first screen still has its rows after the detour through the group's.
    tap("Open", rowOf("Alvarez"));
    expectViewerOn("1001");
    EXPECT_EQ(server.count(MOVES), 0);
}

} // namespace

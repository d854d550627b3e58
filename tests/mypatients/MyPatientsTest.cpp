#include "core/model/core/SettingsProxy.h"
#include "core/model/core/TempProxy.h"
#include "core/model/core/ViewTypesProxy.h"
#include "core/view/signin/MainMenuMediators.h"
#include "mypatients/MyPatientsJourney.h"
#include "platform/ui/Button.h"
#include "platform/ui/ViewNavigator.h"
#include "records/ViewEvent.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "views/mypatients/MyPatientsViews.h"
#include "views/worklists/StudyListControls.h"

#include <QJsonArray>
#include <QJsonDocument>

using standin::Fault;

namespace {

// The rows arrive as Young, Moss, Abel, an order that sorting by name or by appointment changes.
// Young and Abel share a day, with 02:15 PM against 09:30 AM: as plain text Young would come
// first, by time Abel does.
constexpr char THREE_PHYSICIANS[] = R"(
    {"Patient": "Young, A", "Referral": "Bell", "GroupName": "North", "DateOfService": "2023-12-30 02:15 PM", "DateOfBirth": "12/01/1950"},
    {"Patient": "Moss, B", "Referral": "Grey", "ConnectId": "501", "GroupName": "South", "DateOfService": "2024-01-05 09:30 AM", "DateOfBirth": "01/01/1990"},
    {"Patient": "Abel, C", "Referral": "Bell", "GroupName": "None", "DateOfService": "2023-12-30 09:30 AM", "DateOfBirth": "06/01/1970"})";

class MyPatients : public MyPatientsJourney<DeviceJourney> {
protected:
    void SetUp() override
    {
        start();
        enter();
    }

    QString screen() const { return isPhone() ? "MyPatientsViewMini2" : "MyPatientsViewMaxi3"; }

    // The interval may be a label such as "Last 7 days" or a short form such as "30d".
    void open(const QString& interval = "Last 7 days",
              Word content = ContentType::MY_PATIENTS_AND_GROUP)
    {
        send(ViewNotification::OPEN_MY_PATIENTS, {{&navigator()}, interval, content});
        waitForView(screen());
    }

    void choose(const QString& interval)
    {
        // The phone has its periods on a menu behind the list, while the tablet keeps them in
        // reach.
        if (isPhone())
            tap("Back");
        tap(interval);
    }

    static void filter(const QString& button, const QString& choice)
    {
        tap(button);
        // Looks in the pop-up alone, as a row may show the same words.
        tap(choice, waitFor<PopUp>());
    }
};
ON_PHONE_AND_TABLET(MyPatients);

class PhoneMyPatients : public MyPatients {};
ON_PHONE(PhoneMyPatients);

class TabletMyPatients : public MyPatients {};
ON_TABLET(TabletMyPatients);

TEST_P(MyPatients, ListsAnIntervalAndKeepsItUntilReloaded)
{
    open();
    waitForRow("Gallo");
    EXPECT_EQ(server.last(LISTS)["dateRange"], "7d");
    EXPECT_EQ(server.last(LISTS)["type"], "cpl");
    EXPECT_EQ(server.last(LISTS)["group"], "true");
    checkPictures("mypatients-completed");

    // Meant for the 24 hours, which have not been loaded yet and so will ask.
    answerList("");
    choose("Last 24 hours");
    waitForText("No patients found");
    checkPictures("mypatients-empty");

    // Both periods are loaded by now. Going back to one, and even leaving and reopening the
    // screen, must not raise this count.
    const int asked = server.count(LISTS);
    choose("Last 7 days");
    waitForRow("Gallo");
    tap("Home");
    open();
    waitForRow("Gallo");
    EXPECT_EQ(server.count(LISTS), asked);

    // Reload has to ask again although the rows are kept.
    answerList(R"({"Patient": "Young, A"})");
    tap("Reload");
    waitForRow("Young");
}

TEST_P(MyPatients, NeverShowsAnotherIntervalsRowsForOneThatIsStillLoading)
{
    open();
    waitForRow("Gallo");
    const int asked = server.count(LISTS);
    // The answer is held back, so the 30 days stay in loading while another period is chosen.
    server.next(LISTS, Fault::hold());
    choose("Last 30 days");
    WAIT_FOR(server.count(LISTS) == asked + 1);
    choose("Last 7 days");
    waitForRow("Gallo");

    // Holds a further request too, should choosing the period again send one.
    server.next(LISTS, Fault::hold());
    choose("Last 30 days");
    // The rows of the 7 days were in sight a moment ago and must not stand in for the missing
    // ones.
    EXPECT_EQ(names(), "");
    EXPECT_TRUE(shows("Loading..."));
    server.release();
}

TEST_P(MyPatients, FiltersSortsAndComesBackFromAReport)
{
    answerList(THREE_PHYSICIANS);
    open();
    waitForRow("Moss");
    // Only Moss has a ConnectId among the three, and the list opens with that row alone.
    EXPECT_EQ(names(), "Moss") << "the user's own patients";
    filter("Physician", "Bell");
    EXPECT_EQ(names(), "Young Abel");
    // The filters add up: Bell leaves Young and Abel, and North then leaves Young.
    filter("Group", "North");
    EXPECT_EQ(names(), "Young");
    filter("Group", "None");
    EXPECT_EQ(names(), "");
    // Both filters have to be lifted, or the sort below would not see the three rows.
    filter("Group", "All Groups");
    filter("Physician", "All Physicians");
    if (isPhone())
        filter("Sort", "Last name");
    else
        tap("Patient");
    EXPECT_EQ(names(), "Abel Moss Young");

    tap("Home");
    open("Last 24 hours");
    waitForRow("Gallo");
    // Counted once the 24 hours are loaded, so the way to the report and back must use the kept
    // list.
    const int asked = server.count(LISTS);
    readReportOf("Gallo");
    waitForRow("Gallo");
    EXPECT_EQ(server.count(LISTS), asked);
}

TEST_P(MyPatients, ListsScheduledPatients)
{
    open("30d", ContentType::SCHEDULING_AND_GROUP);
    waitForText("Kowalski");
    EXPECT_EQ(server.last(LISTS)["type"], "spl");
    checkPictures("mypatients-scheduled");

    answerList(THREE_PHYSICIANS);
    tap("Reload");
    waitForText("Moss");
    // Lifts the filter on physicians, so that the next check depends on the group alone.
    filter("Physician", "All Physicians");
    // Scheduled rows are JSON objects and not found studies, so names() and rowOf() cannot read
    // this list.
    const auto* list = waitFor<List<QJsonObject>>();
    filter("Group", "None");
    // Abel's group is literally "None". The tablet's scheduled list finds that row, while the
    // phone's does not.
    EXPECT_EQ(list->count(), isPhone() ? 0 : 1);
    filter("Group", "All Groups");
    tap(isPhone() ? "Sort" : "Appointment");
    if (isPhone())
        tap("Appointment");
    // Abel's 09:30 AM comes before Young's 02:15 PM on the same day, so the sort goes by time and
    // not by text.
    EXPECT_EQ(list->itemAt(0)["Patient"], "Abel, C");
    if (isPhone()) {
        tap("Date of birth");
        EXPECT_EQ(list->itemAt(0)["Patient"], "Moss, B");
    }
}

TEST_P(MyPatients, OpensImagesOnlyByARealAccessionNumber)
{
    // Leaves a study in the library without an accession number, as Stranger's row is. The two
    // must not be linked for that.
    app().dicomLibrary()->getStudyInformation("1002")->accessionNumber = "";
    answerList(
        R"({"Patient": "Stranger, S"}, {"Patient": "Alvarez, M", "AccessionNumber": "A24001"})");
    open();
    const int depth = navigator().length();
    QWidget* stranger = rowOf("Stranger");
    const StudyPtr unlinked = findShown<Rows>()->itemAt(0);
    EXPECT_EQ(unlinked->nodeID.get(), "");
    // Sends the request directly, so the refusal is tested whether or not the row offers an Open
    // button.
    bubbleEvent(stranger, ViewEvent::OPEN_REQUEST, unlinked);
    settle();
    EXPECT_EQ(viewType(), screen());

    tap("Open", rowOf("Alvarez"));
    expectViewerOn("1001");
    if (!isPhone()) {
        // The depth was taken with the list open, so on the tablet the viewer has replaced the
        // list and not been added to it.
        EXPECT_EQ(navigator().length(), depth);
        dispatchEvent(activeView(), ViewEvent::MY_PATIENTS);
        waitForView(screen());
        EXPECT_FALSE(shows("Viewing")) << "this way in forgets the last visit";
    }
}

TEST_P(MyPatients, MovesTheTickedRowsAndLeaves)
{
    open();
    tick("Gallo");
    tick("Hughes");
    tap("Retrieve");
    expectExitAfterMove(isPhone() ? "StudiesViewMini" : "ViewerViewMaxi");
    // One request carries both rows, as JSON text in its cplMove field.
    EXPECT_EQ(server.count(MOVES), 1);
    const auto studies =
        QJsonDocument::fromJson(server.last(MOVES)["cplMove"].toUtf8())["studies"].toArray();
    ASSERT_EQ(studies.size(), 2);
    EXPECT_EQ(studies[0]["accessionNumber"], "A24012");
}

TEST_P(MyPatients, AFailedMoveKeepsItsTicksAndTheListComesBack)
{
    // Has a patient id that is empty and no exam description at all, to show below that the move
    // tells these apart: the first goes out as empty text, the second as null.
    answerList(R"({"Patient": "Young, A", "AccessionNumber": "X1", "PatientId": ""})");
    open();
    tick("Young");
    const FoundStudyPtr row = findShown<Rows>()->itemAt(0);
    server.next(MOVES, Fault::status(503));
    tap("Retrieve");
    waitForText("The server is inaccessible.");
    EXPECT_EQ(server.last(MOVES)["cplMove"],
              R"({"studies":[{"accessionNumber":"X1","examDescription":null,"patientId":""}]})");
    EXPECT_TRUE(row->selected);
    // A failed move must not start the timed exit, which begins with this pop-up.
    EXPECT_FALSE(findShown<ImageACPopUp>());
    checkPictures("mypatients-move-failed");

    // The tablet is already at the 7 days, so it goes by way of another period. The phone gets
    // there through its menu.
    if (!isPhone())
        tap("Today");
    choose("Last 7 days");
    // The failure kept the tick, but choosing the period anew clears it.
    EXPECT_FALSE(isTicked("Young"));
}

TEST_P(MyPatients, MasksPatientsWhenAnonymised)
{
    // Set before the list opens, so the names are masked from the first time they are shown.
    app().getSettingsProxy()->setAnonymize(true);
    open();
    waitForText("Demo, Patient");
    EXPECT_FALSE(shows("Gallo"));
    EXPECT_FALSE(shows("A24012"));
    // The scheduled list has its own rows and shows a referral, so it is checked as well.
    choose("Next 7 days");
    waitForText("Demo, Referral");
    EXPECT_FALSE(shows("Kowalski"));
}

TEST_P(MyPatients, LeavesNothingToTheNextUser)
{
    open();
    tick("Gallo");
    // Leaves the first user's move unanswered over the sign-out. It must neither block the next
    // user's move nor bring back the old rows.
    server.next(MOVES, Fault::hold());
    tap("Retrieve");
    WAIT_FOR(server.count(MOVES) == 1);
    signOut();
    enter("okafor");

    answerList(R"({"Patient": "Young, A", "AccessionNumber": "X1"})");
    open();
    EXPECT_FALSE(names().contains("Gallo"));
    tick("Young");
    tap("Retrieve");
    // The second request shows that the new user's move went out while the first was still held.
    WAIT_FOR(server.count(MOVES) == 2);
    server.release();
}

TEST_P(MyPatients, OpensOnItsMenuOrNotAtAll)
{
    // A period the screen does not know opens nothing.
    send(ViewNotification::OPEN_MY_PATIENTS,
         {{&navigator()}, "Last year", ContentType::MY_PATIENTS});
    EXPECT_NE(viewType(), screen());
    const QString menu = viewType();

    // The menu content shows the choice of periods and leaves the list until one is tapped.
    open("7d", ContentType::MENU);
    checkPictures("mypatients-menu");
    tap("Last 7 days");
    waitForRow("Gallo");
    // Coming from the menu, the list holds the user's own patients, so it asks without the group
    // and has no filter by physician.
    EXPECT_EQ(server.last(LISTS)["group"], "false");
    EXPECT_FALSE(findShown("Physician"));
    // The phone has one more step, from the list to its periods, before the way out.
    if (isPhone())
        tap("Back");
    tap("Back");
    waitForView(menu);
}

// No menu opens a pop-up of periods yet; its mediator is ready for one.
TEST_P(MyPatients, OpensFromAPopUpOfPeriodsOverTheMenu)
{
    using Handler = void (MainMenuViewMaxiMediator::*)(const PopUpResult&);
    const QString menu = viewType();
    // Builds the pop-up that the mediator expects and hands its result to the given handler. An
    // empty period closes it without a choice.
    const auto choose = [&](Handler handler, const QString& period) {
        auto* periods = new PopUp;
        periods->flow(Flow::Column);
        // The lambda copies the pop-up's pointer and the choice, because the loop is over when a
        // button is tapped.
        for (const QString choice : {"Last 24 hours", "Last 7 days"})
            periods->add((new Button(choice))->onClick([=] { periods->close(true, choice); }));
        periods->closed.connect(periods, [=, this](const PopUpResult& result) {
            // The phone's mediator is fetched by its own name but as the tablet's type, so it has
            // to derive from it.
            const QString name =
                isPhone() ? MainMenuViewMiniMediator::NAME : MainMenuViewMaxiMediator::NAME;
            (app().retrieveMediator<MainMenuViewMaxiMediator>(name)->*handler)(result);
        });
        periods->open(activeView(), true);
        if (period.isEmpty())
            periods->close();
        else
            tap(period, waitFor<PopUp>());
        settle();
    };

    const int asked = server.count(LISTS);
    // Closing without a choice must neither change the screen nor ask the server.
    choose(&MainMenuViewMaxiMediator::onCompletedPatientsTIMenuClosed, {});
    EXPECT_EQ(viewType(), menu);
    EXPECT_EQ(server.count(LISTS), asked);

    choose(&MainMenuViewMaxiMediator::onCompletedPatientsTIMenuClosed, "Last 7 days");
    waitForView(screen());
    waitForRow("Gallo");
    EXPECT_EQ(server.last(LISTS)["type"], "cpl");
    EXPECT_EQ(server.last(LISTS)["dateRange"], "7d");
    EXPECT_EQ(server.last(LISTS)["group"], "true");

    tap("Home");
    waitForView(menu);
    // Gives the scheduled list a row of its own, so that it cannot be taken for the completed one.
    answerList(R"({"Patient": "Young, A"})");
    choose(&MainMenuViewMaxiMediator::onScheduledPatientsTIMenuClosed, "Last 24 hours");
    waitForView(screen());
    waitForText("Young, A");
    EXPECT_EQ(server.last(LISTS)["type"], "spl");
    EXPECT_EQ(server.last(LISTS)["dateRange"], "24h");
}

// Neither list of the phone's View control has a "My Patients" item yet.
// The tablet has no View control.
TEST_P(PhoneMyPatients, OpensFromTheViewControlOfThePhoneStudyList)
{
    // Stands for an earlier visit, which this way in has to forget.
    app().tempProxy()->setProperty(TempDataField::MY_PATIENTS_VIEW_DATA,
                                   {.contentType = ContentType::MY_PATIENTS});
    tap("sharedExamsMenuItem");
    waitForView("StudiesViewMini");
    auto* view = waitFor<StudyModeButton>();
    StudyModeButton::Modes modes = StudyModeButton::nonInstructorSessionsArray();
    // The item is added by hand to one of the control's own lists, so the test covers what happens
    // when it is chosen.
    modes.push_back({"My Patients", "My Patients"});
    view->setListData(modes);
    // Opening the screen this way shows the periods and asks for nothing until one is tapped.
    const int asked = server.count(LISTS);

    tap(view);
    tap("My Patients", waitFor<PopUp>());
    waitForView(screen());
    EXPECT_EQ(view->currentValue(), DataMode::SHARED_MODE) << "the mode stays as it was";
    EXPECT_EQ(app().getViewTypeProxy()->displayingDataMode(), DataMode::SHARED_MODE);
    EXPECT_TRUE(shows("Last 7 days")) << "the choice of periods";
    EXPECT_FALSE(shows("Gallo")) << "the last visit is forgotten";
    EXPECT_EQ(server.count(LISTS), asked);
    tap("Last 7 days");
    waitForRow("Gallo");
}

// Only the tablet viewer has the request.
TEST_P(TabletMyPatients, TheTabletViewerRefusesAUserWithoutConnectIds)
{
    // SetUp has signed in another user, who has to leave first.
    signOut();
    enter("basic");
    tap("viewerMenuItem");
    waitForView("ViewerViewMaxi");
    // The refusal must leave the stack of views as it is, with nothing pushed behind the message.
    const int depth = navigator().length();
    dispatchEvent(activeView(), ViewEvent::MY_PATIENTS);
    waitForText("You are currently not set up for this feature. Contact your administrator.");
    checkPictures("viewer-not-set-up");
    tap("OK");
    settle();
    EXPECT_EQ(viewType(), "ViewerViewMaxi");
    EXPECT_EQ(navigator().length(), depth);
}

} // namespace

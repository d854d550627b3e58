// Each screen gets the mediator and the action bar that its type names while it is on display, from
// whichever navigator mediator knows the type, and no other.
#include "core/view/core/Navigation.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/ViewNavigator.h"
#include "records/library/SeriesInfo.h"
#include "records/reports/ReportViewData.h"
#include "support/ViewerJourney.h"

// Sign-in
#include "views/about/AboutView.h"
#include "views/login/EarlierLoginViews.h"
#include "views/login/ForgotPasswordView.h"
#include "views/login/LoginViews.h"
#include "views/login/RegistrationViews.h"

// Main navigator
#include "views/menu/MainMenuViews.h"
#include "views/reports/ReportViews.h"
#include "views/reports/SelectPriorReportViews.h"
#include "views/search/MoveStudyViewMaxi.h"
#include "views/search/SimpleSearchView.h"
#include "views/viewer/mini/StudyContentViews.h"
#include "views/worklists/PatientListScreens.h"

// Viewer side
#include "views/guide/GuideViews.h"
#include "views/mypatients/MyImportViews.h"
#include "views/mypatients/MyPatientsViews.h"
#include "views/reports/HL7ReportViews.h"
#include "views/reports/MedicalReportSWVViewMaxi.h"
#include "views/reports/RelevantPriorsViews.h"
#include "views/search/maxi/QRViewMaxi.h"
#include "views/search/mini/CFindFormViewMini.h"
#include "views/search/mini/CMoveViewMini.h"
#include "views/settings/SettingsView.h"
#include "views/share/ShareStudyViews.h"
#include "views/viewer/maxi/ViewerViewMaxi.h"
#include "views/viewer/maxi/ViewerViewMaxi2.h"
#include "views/viewer/mini/LibraryViews.h"
#include "views/viewer/mini/ViewerViewMini.h"

// Conference and groups
#include "views/conference/ConferenceStartupViews.h"
#include "views/conference/maxi/ConferenceViewMaxi.h"
#include "views/conference/mini/ConferenceViewMini.h"
#include "views/groups/DeleteGroupViews.h"
#include "views/groups/EditGroupViews.h"
#include "views/groups/GroupListViews.h"
#include "views/groups/NewGroupViews.h"

namespace {

// One expected screen. row() fills it in from the screen's class, and expectMediators() opens the
// screen, compares what it finds with the expectations and goes back. The braces in row() match
// these fields by position, and since type and mediator are both strings, swapping the two here
// would still compile.
struct Row {
    ViewClass screen;
    QString type;
    /// Empty for a screen that gets none.
    QString mediator;
    /// What the action bar shows; null where the screen brings its own.
    const char* bar;
    // Handed to Navigation::push() along with the screen. It stays empty unless the row passes a
    // record, as the rows for the report, series list and key image screens do.
    ViewData data;
};

// Takes the class and the type name from the same Screen, so the two cannot drift apart. The
// mediator has to be spelt out because it does not follow from the type: ShareStudyViewMaxi2
// shares ShareStudyViewMaxiMediator, while ViewerViewMaxi2 has ViewerViewMaxi2Mediator. For the
// bar, nullptr and "" differ: the first skips the check, the second demands a bar on which nothing
// shows.
template <class Screen>
Row row(const QString& mediator, const char* bar = nullptr, const ViewData& data = {})
{
    return {viewClass<Screen>(), Screen::TYPE, mediator, bar, data};
}

/// The names of the controls on the bar that are not hidden.
QString bar(const ViewNavigator& navigator)
{
    QStringList names;
    // The names keep the order in which controls() lists them, so a row also fixes the order of
    // the controls and not just their presence.
    for (const QWidget* control : navigator.actionBar()->controls()) {
        // isHidden() asks about the control itself; isVisible() would also be false while a parent
        // is not on display.
        if (!control->isHidden())
            names << control->accessibleName();
    }
    // With nothing left to show this is an empty string, which is what a row with "" is compared
    // with.
    return names.join(" | ");
}

/// What the report screens open with.
ReportViewPtr reportOfAStudy()
{
    // Each call builds a new object, so rows that open with a report do not share one and cannot
    // affect each other through it.
    return std::make_shared<ReportViewData>(libraryStudy(Exam::CT));
}

/// The mediators of screens, which come and go with them.
QStringList screenMediators()
{
    // One name is misspelt.
    static const QRegularExpression screen("Vie[wv].*Mediator");
    // The pattern is not anchored, so endings such as Mediator2 and MediatorV2 match as well. The
    // class [wv] lets in EditGroupVievMiniMediator2; with a plain w that mediator would be missed
    // and its row would fail.
    QStringList names = app().mediatorNames().filter(screen);
    // A navigator's mediator can match the pattern too, but it does not belong to a single screen.
    // Left in the list, it would break the exact comparison in expectMediators().
    names.removeIf([](const QString& name) { return name.contains("Navigator"); });
    return names;
}

// Runs a table of rows against the screen that is on display when expectMediators() is called. The
// caller therefore chooses the base by what it does first: start() alone for the sign-in screens,
// start() and signIn() for the rest.
class ViewTypes : public Journey {
protected:
    /// Opens each screen over the one on display, and goes back to it.
    void expectMediators(const std::vector<Row>& rows)
    {
        // Both base values are read once, before the loop. Each row is then held to the same
        // starting state, and a mediator left behind by one row shows up at that row instead of
        // becoming part of the next one's base.
        const QString base = viewType();
        const QStringList baseMediators = screenMediators();
        for (const Row& row : rows) {
            // The expectations below are shared by the whole table, so a failure would not say by
            // itself which screen it concerns.
            SCOPED_TRACE(row.type.toStdString());
            Navigation::push(row.screen, row.data);
            // Waits for the class and not for the name. A screen of the right class that reports
            // another type then fails the next line with both names, instead of running into the
            // wait's limit.
            waitUntil([&] { return row.screen.isInstance(activeView()); }, row.type);
            EXPECT_EQ(viewType(), row.type);
            // Tests the pointer, not the text: a row with "" goes in here and expects a bar
            // without visible controls.
            if (row.bar) {
                // The screen can be active before its bar has been filled, so pending work is let
                // through before the controls are read.
                settle();
                EXPECT_EQ(bar(navigator()), QString(row.bar));
            }
            // Comparing the whole list checks two things at once: the screen's mediator is there,
            // and the one of the covered screen is gone. A row without a mediator needs a list
            // with no entries; QStringList{""} would hold one empty name and never match.
            EXPECT_EQ(screenMediators(),
                      row.mediator.isEmpty() ? QStringList() : QStringList{row.mediator});

            Navigation::pop();
            // The next push must start from the base screen, so the return has to be complete
            // before the mediators are compared and the loop goes on.
            waitForView(base);
            EXPECT_EQ(screenMediators(), baseMediators);
        }
    }
};

TEST_F(ViewTypes, EachTabletScreenHasItsMediator)
{
    start(TABLET);
    // These rows run before signIn(), over the screen that start() leaves on display. The seven
    // login screens share one mediator. RegistrationViewMaxi has none, yet its bar is still
    // checked, so a bar does not depend on there being a mediator.
    expectMediators({
        row<KORVALoginViewMaxi3>("LoginViewMaxiMediator", "Forgot Password? | About Us"),
        row<QELLoginViewMaxi>("LoginViewMaxiMediator", "Forgot Password? | About Us"),
        row<DUVLoginViewMaxi>("LoginViewMaxiMediator", "Forgot Password? | About Us"),
        row<QELLoginViewMaxiV2>("LoginViewMaxiMediator", "Forgot Password? | About Us"),
        row<QELLoginViewMaxiV3>("LoginViewMaxiMediator", "Forgot Password? | About Us"),
        row<TanixLoginViewMaxi2>("LoginViewMaxiMediator", "Forgot Password? | About Us"),
        row<TanixLoginViewMaxi>("LoginViewMaxiMediator", "Forgot Password? | About Us"),
        row<AboutViewMaxi>("AboutViewMaxiMediator", "Back"),
        row<ForgotPasswordViewMaxi>("ForgotPasswordViewMaxiMediator", "Back"),
        row<RegistrationViewMaxi>({}, "Forgot Password? | About Us"),
    });

    // The second table needs a signed-in user. expectMediators() reads its base afresh, so the
    // rows below return to the screen that follows sign-in.
    signIn();
    // Mediator names are matched letter by letter, odd spellings included, as in
    // MedicalReposrSWVViewMaxiMediator. The two report screens take different data: one a
    // ReportPair, the other the bare ReportViewPtr.
    expectMediators({
        // Main navigator
        row<ReportViewMaxi>("ReportViewMaxiMediator", nullptr, ReportPair{reportOfAStudy()}),
        row<SelectPriorReportViewMaxi>("SelectPriorReportViewMaxiMediator", nullptr,
                                       reportOfAStudy()),
        row<MoveStudyViewMaxi>("MoveStudyViewMaxiMediator"),
        row<ScheduledPatientListViewMaxi>("ScheduledPatientListViewMaxiMediator"),
        row<CompletedPatientListViewMaxi>("CompletedPatientListViewMaxiMediator"),
        row<ReviewedPatientListViewMaxi>("ReviewedPatientListViewMaxiMediator"),
        row<SimpleSearchViewMaxi>("SimpleSearchViewMaxiMediator"),
        // Viewer side
        row<ViewerViewMaxi>("ViewerViewMaxiMediator", "Back | Demo | Reload Studies | Home"),
        row<ViewerViewMaxi2>("ViewerViewMaxi2Mediator", "Back | Demo | Reload Studies | Home"),
        row<QRViewMaxi>("QRViewMaxiMediator", "Back | Clear | Reload | Home"),
        row<MedicalReportSWVViewMaxi>("MedicalReposrSWVViewMaxiMediator", "Back | Reload"),
        row<HL7ReportViewMaxi>("HL7ReportViewMaxiMediator"),
        row<RelevantPriorsViewMaxi>("RelevantPriorsViewMaxiMediator", "Back | Home"),
        row<ShareStudyViewMaxi>("ShareStudyViewMaxiMediator"),
        row<ShareStudyViewMaxi2>("ShareStudyViewMaxiMediator"),
        row<SettingsViewMaxi>("SettingsViewMaxiMediator", "Back | Home"),
        row<GUIGuideViewMaxi>({}, "Back | User Interface | Viewport"),
        row<ViewportGuideViewMaxi>({}, "Back | User Interface | Viewport"),
        row<MyImportViewMaxi>("MyImportViewMaxiMediator", "Back | My Patients | Reload"),
        row<MyImportViewMaxi2>("MyImportViewMaxiMediator", "Back | My Patients | Reload"),
        row<MyPatientsViewMaxi>("MyPatientsViewMaxiMediator", "Back"),
        row<MyPatientsViewMaxi2>("MyPatientsViewMaxiMediator2"),
        row<MyPatientsViewMaxi3>("MyPatientsViewMaxiMediator3"),
        row<MyGroupViewMaxi>("MyGroupViewMaxiMediator"),
        // Conference and groups
        row<ConferenceStartupViewMaxi>("ConferenceStartupViewMaxiMediator", ""),
        row<GroupListViewMaxi>("GroupListViewMaxiMediator"),
        row<NewGroupViewMaxi>("NewGroupViewMaxiMediator", "Back"),
        row<NewGroupViewMaxi2>("NewGroupViewMaxiMediator2"),
        row<EditGroupViewMaxi>("EditGroupViewMaxiMediator", "Back"),
        row<EditGroupViewMaxi2>("EditGroupViewMaxiMediator2"),
        row<DeleteGroupViewMaxi>("DeleteGroupViewMaxiMediator", "Back"),
        row<ConferenceViewMaxi>("ConferenceViewMaxiMediator", "Back | Session | Home"),
    });
}

TEST_F(ViewTypes, EachPhoneScreenHasItsMediator)
{
    start(PHONE);
    // The phone's login screens share a mediator as the tablet's do, but under a name ending in V2
    // and with Terms on the bar. Unlike its tablet counterpart, RegistrationViewMini has a
    // mediator of its own.
    expectMediators({
        row<KORVALoginViewMini3>("LoginViewMiniMediatorV2", "Forgot Password? | Terms | About Us"),
        row<QELLoginViewMini>("LoginViewMiniMediatorV2", "Forgot Password? | Terms | About Us"),
        row<QELLoginViewMiniV3>("LoginViewMiniMediatorV2", "Forgot Password? | Terms | About Us"),
        row<DUVLoginViewMini>("LoginViewMiniMediatorV2", "Forgot Password? | Terms | About Us"),
        row<QELLoginViewMiniV2>("LoginViewMiniMediatorV2", "Forgot Password? | Terms | About Us"),
        row<TanixLoginViewMini2>("LoginViewMiniMediatorV2", "Forgot Password? | Terms | About Us"),
        row<TanixLoginViewMini>("LoginViewMiniMediatorV2", "Forgot Password? | Terms | About Us"),
        row<RegistrationViewMini>("RegistrationViewMiniMediator"),
        row<AboutViewMini>("AboutViewMiniMediator"),
        row<ForgotPasswordViewMini>("ForgotPasswordViewMiniMediator", "Back"),
    });

    signIn();
    // SeriesListViewMini opens with a study and KeyImagesViewMini with a blank SeriesInfo, which
    // is enough for the mediator to be registered. The rows without a bar text leave the bar
    // unchecked.
    expectMediators({
        // Main navigator
        row<ReportViewMini>("ReportViewMiniMediator", nullptr, ReportPair{reportOfAStudy()}),
        row<SelectPriorReportViewMini>("SelectPriorReportViewMiniMediator", nullptr,
                                       reportOfAStudy()),
        row<ScheduledPatientListViewMini>("ScheduledPatientListViewMiniMediator"),
        row<CompletedPatientListViewMini>("CompletedPatientListViewMiniMediator"),
        row<ReviewedPatientListViewMini>("ReviewedPatientListViewMiniMediator"),
        row<SimpleSearchViewMini>("SimpleSearchViewMiniMediator"),
        row<SeriesListViewMini>("SeriesListViewMiniMediator", nullptr, libraryStudy(Exam::CT)),
        row<KeyImagesViewMini>("KeyImagesViewMiniMediator", nullptr,
                               std::make_shared<SeriesInfo>()),
        // Viewer side
        row<StudiesViewMini>("StudiesViewMiniMediator", "View | Sort | Share | Reload | Home"),
        row<SeriesViewMini>("SeriesViewMiniMediator", "Study List | Report | Split | Home"),
        row<ViewerViewMini>("ViewerViewMiniMediator",
                            "Back | Tools | Image information | Split | Comparisons | Home"),
        row<ShareStudyViewMini>("ShareStudyViewMiniMediator"),
        row<ShareStudyViewMini2>("ShareStudyViewMiniMediator"),
        row<CFindFormViewMini>("CFindFormViewMiniMediator", "Back | Clear | Reload | Home"),
        row<CMoveViewMini>("CMoveViewMiniMediator", "Back | Page | Retrieve | Reload | Home"),
        row<HL7ReportViewMini>("HL7ReportViewMiniMediator"),
        row<SettingsViewMini>("SettingsViewMiniMediator", "Back | Home"),
        row<MyImportViewMini2>("MyImportViewMiniMediator",
                               "Back | Page | Sort | Retrieve | Reload"),
        row<MyPatientsViewMini>("MyPatientsViewMiniMediator"),
        row<MyPatientsViewMini2>("MyPatientsViewMiniMediator2"),
        row<RelevantPriorsViewMini>("RelevantPriorsViewMiniMediator", "Back"),
        // Conference and groups
        row<ConferenceStartupViewMini>("ConferenceStartupViewMiniMediator", ""),
        row<GroupListViewMini>("GroupListViewMiniMediator"),
        row<GroupListViewMini2>("GroupListViewMiniMediator2"),
        row<NewGroupViewMini2>("NewGroupViewMiniMediator2"),
        row<EditGroupViewMiniV2>("EditGroupViewMiniMediatorV2", "Back | Delete session | Home"),
        row<EditGroupViewMini2>("EditGroupVievMiniMediator2"),
        row<DeleteGroupViewMini>("DeleteGroupViewMiniMediator", "Back | Home"),
        row<ConferenceViewMini>("ConferenceViewMiniMediator",
                                "Back | Session | Media settings | Members | Home"),
        row<UserListViewMini>("UserListViewMiniMediator", "Back | Home"),
    });
}

// The menus' rows are walked in every edition by the menu's journeys; here the menu's mediator goes
// with its screen and a new one comes when the menu is uncovered.
TEST_F(ViewTypes, TheMenuLosesItsMediatorWhileCovered)
{
    // One test covers both devices, so start() is called a second time and has to bring up a new
    // session after the phone's.
    for (const Device& device : {PHONE, TABLET}) {
        start(device);
        signIn();
        const QString menu = isPhone() ? "MainMenuViewMiniMediator" : "MainMenuViewMaxiMediator";
        const Mediator* first = app().findMediator(menu);
        // Proves that the name is right. With a misspelt name the EXPECT_FALSE below would pass
        // without testing anything.
        ASSERT_TRUE(first);
        tap("myPatientsMenuItem");
        waitForView(isPhone() ? "CompletedPatientListViewMini" : "CompletedPatientListViewMaxi");
        EXPECT_FALSE(app().findMediator(menu));
        tap("Back");
        // Waits for an item of the menu itself, so the lookup that follows happens once the menu
        // is back on display.
        waitFor("logoutContentMenuItem");
        // Looked up again by name; the earlier pointer may refer to an object that went when the
        // menu was covered.
        EXPECT_TRUE(app().findMediator(menu));
    }
}

} // namespace

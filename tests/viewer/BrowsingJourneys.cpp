/*
 * Walks through the exam lists, the series lists and the viewer as a signed-in user, on a phone
 * and on a tablet. The fixture starts the application, signs in and waits for the studies, so a
 * test begins at the main menu with a full library. Tests then move by taps or by notifications,
 * and read the outcome from the action bar, the lists and the ids of the shown images. Server
 * faults are set before the step whose request they are to meet. The clock is manual, so work that
 * waits on it needs a call to advance.
 */
#include "core/model/core/SettingsProxy.h"
#include "core/model/viewer/ViewProxy.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/view/core/Navigation.h"
#include "objects/tools/ToolStrip.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/ViewNavigator.h"
#include "records/reports/FRPCData.h"
#include "records/sharing/OpenShareStudyInstruction.h"
#include "services/help/DLService.h"
#include "support/ViewerJourney.h"
#include "views/viewer/BarCallouts.h"
#include "views/viewer/maxi/ViewerViewMaxi.h"
#include "views/viewer/maxi/ViewerViewMaxi2.h"
#include "views/viewer/mini/LibraryViews.h"
#include "views/viewer/mini/ViewerViewMini.h"
#include "views/viewer/rows/SeriesRows.h"
#include "views/viewer/rows/StudyRows.h"

using standin::Fault;

namespace {

class Browsing : public Journey {
protected:
    explicit Browsing(const Device& device)
    {
        start(device);
        signIn();
        waitUntil(
            [] { return app().dicomLibrary()->getStudiesLoadingStatus() == Status::COMPLETE; });
    }

    QString bar() const
    {
        settle();
        QStringList names;
        for (const Button* button : findAll<Button>(navigator().actionBar()))
            names << (button->text().isEmpty() ? button->accessibleName() : button->text());
        return names.join(", ");
    }

    static QString listedStudies()
    {
        settle();
        QStringList ids;
        // Read from the list's data, so studies whose rows are out of sight count too.
        for (const StudyPtr& study : *waitFor<List<StudyPtr>>()->dataProvider())
            ids << study->nodeID;
        return ids.join(' ');
    }

    static StudyRow* rowOf(const QString& nodeID)
    {
        // The study has to be in the current list. Its row may exist only while in sight, so it is
        // scrolled there first; callers ask again at each step, as a row may be gone by the next.
        auto* list = waitFor<List<StudyPtr>>();
        const int index = list->dataProvider()->indexOf(libraryStudy(nodeID));
        list->ensureIndexIsVisible(index);
        settle();
        return static_cast<StudyRow*>(list->rowAt(index));
    }

    static void choose(const QString& button, const QString& choice)
    {
        tap(button);
        // Sought within the callout, so that the same words on the screen behind it are not
        // tapped.
        tap(choice, waitFor<Callout>());
    }

    void tapRow(int index)
    {
        tap(waitFor<ListBase>()->rowAt(index));
        // The response to a tap on a row is timed, and the clock does not run by itself.
        advance(StudyListMiniRenderer::TIMER_DELAY);
    }
};

class PhoneBrowsing : public Browsing {
protected:
    PhoneBrowsing() : Browsing(PHONE) {}

    void openStudies()
    {
        tap("Shared Exams");
        choose("View", "All");
    }

    void openSeriesOf(const QString& nodeID)
    {
        openStudies();
        tap("Load study", rowOf(nodeID));
        tap("View study", rowOf(nodeID));
        waitForView(SeriesViewMini::TYPE);
    }
};

class TabletBrowsing : public Browsing {
protected:
    TabletBrowsing() : Browsing(TABLET) {}

    void openStudies()
    {
        send(ViewNotification::SHOW_STUDY_LIST);
        Navigation::push<ViewerViewMaxi>();
        waitForView(ViewerViewMaxi::TYPE);
    }
};

} // namespace

TEST_F(PhoneBrowsing, LoadsAStudyAndGoesThroughItsSeriesToTheViewer)
{
    openStudies();
    EXPECT_EQ(bar(), "View, Sort, Share, Reload, Home");
    // Held so that the row stays in its loading state while the pictures are taken.
    server.next("study/images", Fault::hold());
    tap("Load study", rowOf(Exam::MR));
    EXPECT_TRUE(rowOf(Exam::MR)->isSelected());
    waitFor("Stop loading");
    checkPictures("studies");
    tap("Stop loading");
    server.heal();
    tap("Load study", rowOf(Exam::MR));
    waitFor("View study");
    // Both places take the same number, so 40 images would read 40/40.
    EXPECT_TRUE(shows(QString("Images: %1/%1").arg(libraryStudy(Exam::MR)->totalImages.get())));

    tap("View study");
    waitForView(SeriesViewMini::TYPE);
    EXPECT_EQ(bar(), "Study List, Report, Split, Home");
    EXPECT_TRUE(shows("Brennan, Thomas")) << "the series name their study";
    checkPictures("series");
    tapRow(1);
    waitForView(ViewerViewMini::TYPE);
    // The row at index 1 is the second series, and the viewer begins at its first image.
    EXPECT_EQ(shownImageId(), "1002-2-1");
    EXPECT_EQ(bar(), "Back, Tools, Image information, Split, Comparisons, Home");
    EXPECT_LT(navigator().actionBar()->height(), 60);
    tap("Back");
    waitForText("Shared Exams");
}

TEST_F(PhoneBrowsing, ReportDoesNothingWithoutAStudy)
{
    // With an empty library there is no study for Report to open, so the tap must neither push nor
    // pop a screen.
    app().dicomLibrary()->resetLibrary();
    Navigation::push<SeriesViewMini>();
    waitForView(SeriesViewMini::TYPE);
    const int depth = navigator().length();
    tap("Report");
    EXPECT_EQ(navigator().length(), depth);
}

TEST_F(PhoneBrowsing, FiltersAndSortsTheStudies)
{
    tap("Shared Exams");
    EXPECT_EQ(listedStudies(), "1005 1006");
    // Compared as text, 12-01-2017 would rank above 11-30-2019. The order expected below has 1003
    // of 2019 before 1001 of 2017, and 1002, whose date cannot be read, at the end.
    libraryStudy(Exam::CT)->studyDate = "12-01-2017";
    libraryStudy(Exam::MR)->studyDate = "unknown";
    libraryStudy(Exam::CR)->studyDate = "11-30-2019";
    // By character code a lower-case name sorts after the capitals; it is expected first, so case
    // must not count.
    libraryStudy(Exam::US)->patientName = "adams, ann";
    choose("View", "My List");
    choose("Sort", "Date");
    EXPECT_EQ(listedStudies(), "1004 1003 1001 1002");
    choose("Sort", "Last name");
    EXPECT_EQ(listedStudies(), "1004 1001 1002 1003");

    server.next("studies/demo", Fault::hold());
    choose("View", "Demo");
    waitForText("Loading...");
    EXPECT_EQ(listedStudies(), "");
    server.heal();
    waitForText("Loaded");
    EXPECT_EQ(listedStudies(), "1010 1011");
    choose("View", "Shared");
    WAIT_FOR(listedStudies() == "1005 1006");

    // The application keeps running, so whatever the first user left behind would show up for the
    // second.
    signOut();
    signIn("basic");
    tap("Shared Exams");
    waitForText("No exams shared");
    tap("View");
    EXPECT_FALSE(shows("Demo"));
}

TEST_F(PhoneBrowsing, ASwipeOffersDeletionAndARefusalIsShown)
{
    const auto deleteStudy = [this](const QString& nodeID) {
        drag(rowOf(nodeID), {220, 30}, {80, 30});
        advance(1000);
        checkPictures("studies-delete");
        tap("Delete", rowOf(nodeID));
    };
    openStudies();
    choose("Sort", "Date");
    deleteStudy(Exam::MR);
    WAIT_FOR(server.count("study/delete/1002") == 1);
    EXPECT_EQ(listedStudies(), "1001 1003 1004 1005 1006");

    server.next("study/delete", Fault::answer(standin::Reply::requestError("It is locked.")));
    deleteStudy(Exam::CT);
    waitForText("It is locked.");
}

TEST_F(PhoneBrowsing, MasksNamesAndAccessionNumbers)
{
    app().getSettingsProxy()->setAnonymize(true);
    openStudies();
    // Without this line an empty list would pass, as it shows no real name either.
    EXPECT_TRUE(shows("Demo, Patient") && shows("******"));
    EXPECT_FALSE(shows("Alvarez") || shows("A24001"));
}

TEST_F(PhoneBrowsing, TheSeriesListFollowsTheActivePanelAndSharingTheFirst)
{
    openSeriesOf(Exam::MR);
    choose("Split", "Two series");
    EXPECT_EQ(app().dicomLibrary()->getSelectedStudyNodeID("1"), Exam::MR);
    EXPECT_EQ(waitFor<ListBase>()->selectedIndex(), 0);
    tap("Split");
    checkPictures("series-split");
    tap("Active screen 2");
    // The second panel has the study but no series yet, so no row is marked.
    EXPECT_EQ(waitFor<ListBase>()->selectedIndex(), -1);

    // The last value names the panel, counted from 0, so this fills the second one.
    send(SelectNotification::SELECT_SERIES, {Exam::CR, "1003-2", {}, "1"});
    EXPECT_EQ(waitFor<ListBase>()->count(), 2);
    EXPECT_EQ(waitFor<ListBase>()->selectedIndex(), 1);

    StudyPtr shared;
    const Subscription watching =
        app().listen(ViewNotification::OPEN_SHARE_STUDY,
                     [&](const OpenShareStudyInstruction& request) { shared = request.studyInfo; });
    tap("Study List");
    tap("Share");
    // The active panel shows 1003 by now, yet the first panel's study is shared.
    EXPECT_EQ(shared, libraryStudy(Exam::MR));
}

TEST_F(PhoneBrowsing, TheViewersBarReachesFourScreensAndRemembersTheToolStrip)
{
    viewStudy(Exam::CT);
    choose("Split", "Active screen 4");
    EXPECT_EQ(shownImageId(), "1001-4-1");
    // Hides the strip, which has to stay hidden in the viewer opened next.
    tap("Tools");
    tap("Home");
    viewStudy(Exam::US);
    EXPECT_FALSE(findShown<ToolStrip>());
    tap("Tools");
    EXPECT_TRUE(findShown<ToolStrip>());
}

TEST_F(PhoneBrowsing, PriorsAreNeverSoughtForAPatientFromBeforeAReset)
{
    QStringList searches;
    const Subscription watching =
        app().listen(DataNotification::FIND_RELEVANT_PRIORS,
                     [&](const FRPCData& request) { searches << request.pid; });
    viewStudy(Exam::US);
    // The held answer leaves the reload unfinished when Comparisons is tapped, and no search may
    // go out for the earlier patient.
    server.next("studies/all", Fault::hold());
    send(DataNotification::RELOAD_STUDIES);
    tap("Comparisons");
    EXPECT_TRUE(searches.empty());

    server.heal();
    viewStudy(Exam::CR);
    tap("Comparisons");
    EXPECT_EQ(searches, QStringList{libraryStudy(Exam::CR)->patientId});
}

TEST_F(PhoneBrowsing, AMonitoredSeriesOpensTheViewerWhenItHasLoaded)
{
    send(SelectNotification::SELECT_STUDY, {Exam::MR});
    Navigation::push<SeriesViewMini>();
    // Registered before the loading starts, so that its end is noticed; nothing here taps to open
    // the viewer.
    send(DataNotification::REGISTER_SERIES_FOR_MONITORING, "1002-3");
    send(DataNotification::LOAD_IMAGES, {Exam::MR, "1002-3"});
    waitForView(ViewerViewMini::TYPE);
    EXPECT_EQ(shownImageId(), "1002-3-1");
}

TEST_F(PhoneBrowsing, AReportsSeriesListOpensTheViewerAndFollowsItsStudy)
{
    const StudyPtr study = libraryStudy(Exam::CR);
    send(ViewNotification::OPEN_SERIES_LIST_VIEW, study);
    tapRow(1);
    waitForImages(study);
    EXPECT_EQ(shownImageId(), "1003-2-1");
    tap("Back");
    EXPECT_FALSE(findShown("studyCMoveIndicationGroup"));
    // No notification is sent: the changed value alone has to bring up the group.
    study->isLoadedOnServer = false;
    EXPECT_TRUE(findShown("studyCMoveIndicationGroup"));
    checkPictures("report-series");

    study->seriesLibrary.clear();
    // The series are gone from the study, but this notice is about another one, so the list must
    // keep its two rows until its own study's notice comes.
    send(DICOMLibraryNotification::SERIES_LIST_UPDATED, libraryStudy(Exam::CT));
    EXPECT_EQ(waitFor<ListBase>()->count(), 2);
    send(DICOMLibraryNotification::SERIES_LIST_UPDATED, study);
    EXPECT_TRUE(shows("Study does not contain any series"));
}

TEST_F(PhoneBrowsing, KeyImagesLoadAndOpenTheirOriginals)
{
    send(ViewNotification::OPEN_KEY_IMAGES_VIEW, libraryStudy(Exam::US));
    EXPECT_EQ(navigator().length(), 2);

    const SeriesPtr keys = DLService::findKeyImageSeries(libraryStudy(Exam::CT)->seriesLibrary);
    send(ViewNotification::OPEN_KEY_IMAGES_VIEW, libraryStudy(Exam::CT));
    WAIT_FOR(keys->status.get() == Status::COMPLETE);
    checkPictures("key-images");
    tapRow(1);
    waitForImages(libraryStudy(Exam::CT));
    // The viewer has to show the image whose id stands second in the key image series; it may
    // appear a little after the loading.
    WAIT_FOR(shownImageId() == keys->loadedImagesInfoList->at(1)->id.get());
    tap("Back");
    EXPECT_EQ(keys->status.get(), Status::COMPLETE);
    EXPECT_EQ(waitFor<ListBase>()->count(), keys->imagesNum.get());
}

TEST_F(TabletBrowsing, TheSeriesListFeedsTheActivePanelAndTheBarTurnsWithTheDevice)
{
    viewStudy(Exam::MR);
    EXPECT_EQ(bar(), "Back, Series List, Split Screen, Comparisons, Overlay, Home");
    choose("Split Screen", "Single panel");
    choose("Split Screen", "Two series");
    EXPECT_EQ(app().dicomLibrary()->getSelectedStudyNodeID("1"), Exam::MR);
    EXPECT_EQ(shownImageId(1), "");

    tap("Series List");
    // Makes the second panel active, so that the row at index 2 fills it and the first keeps
    // 1002-1-1.
    tap(&display(1));
    tap(waitFor<ListBase>("seriesList")->rowAt(2));
    advance(SeriesListRenderer::TIMER_DELAY);
    EXPECT_EQ(shownImageId(0) + ' ' + shownImageId(1), "1002-1-1 1002-3-1");
    tap("Split Screen");
    checkPictures("viewer-series-list");

    turnDevice();
    EXPECT_EQ(bar(), "Back, Series, Split, Compare, Overlay, Home");
    // Split is not tapped again: its callout has to stay open while the device turns.
    tap("Four images");
    EXPECT_EQ(findAll<ImagePanel>().size(), 4u);
    tap("Series");
    EXPECT_FALSE(findShown("seriesList"));
}

TEST_F(TabletBrowsing, TheStudyListLoadsAndOpensAStudy)
{
    openStudies();
    EXPECT_TRUE(bar().endsWith("Demo, Reload Studies, Home"));
    tap("Load study", rowOf(Exam::CR));
    waitFor("View study");
    EXPECT_EQ(bar(), "Back, Comparisons, Demo, Reload Studies, Home");
    checkPictures("viewer-studies");

    tap("Demo");
    WAIT_FOR(listedStudies() == "1010 1011");
    EXPECT_FALSE(waitFor<Button>("Demo")->isEnabled());
    server.next("studies/demo", Fault::hold());
    tap("Reload Studies");
    EXPECT_EQ(bar(), "Back, Demo, Reload Studies, Home");
    server.heal();

    WAIT_FOR(listedStudies() == "1010 1011");
    tap("Load study", rowOf("1011"));
    tap("View study");
    EXPECT_EQ(shownImageId(), "1011-1-1");

    signOut();
    signIn("basic");
    openStudies();
    EXPECT_FALSE(bar().contains("Demo"));
}

TEST_F(TabletBrowsing, ThePrototypeListsStudiesAndKeepsItsContentType)
{
    Navigation::push<ViewerViewMaxi2>();
    auto* screen = waitFor<ViewerViewMaxi2>();
    waitForText("Alvarez, Maria");
    checkPictures("viewer-prototype");

    QStringList changes;
    addEventListener(screen, ViewEvent::CONTENT_TYPE_CHANGE, screen,
                     [&](const QString& type) { changes << type; });
    screen->setContentType("film");
    send(ViewNotification::SHOW_SERIES_LIST);
    send(ViewNotification::SHOW_SERIES_LIST);
    // Neither the type "film" nor the repeated request may raise an event, so one change is left
    // of three calls.
    EXPECT_EQ(changes, QStringList{"series"});

    tap("Back");
    // A new screen, which has to come up with the series list that the last one left.
    Navigation::push<ViewerViewMaxi2>();
    waitForText("SERIES LIST");
    EXPECT_FALSE(shows("Alvarez, Maria"));
    send(ViewNotification::SHOW_STUDY_LIST);
    waitForText("Alvarez, Maria");
}

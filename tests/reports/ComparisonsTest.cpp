/*
 * Plays user journeys through the list of a patient's other studies, with a scripted server behind
 * the app. The fixture views a study and goes on to the list; the tests then tap in its rows, hold
 * or fail answers, and move the clock on in steps of 5 seconds. They check what the screen shows
 * as well as which requests went out. The last test does without the screen: it feeds the queue of
 * awaited priors directly and records the notifications in the order they come.
 */
#include "ReportJourney.h"

#include "core/model/reports/RPProxy.h"
#include "core/model/reports/StudyLoadingAutomatizationRPProxy.h"
#include "objects/alerts/Alerts.h"
#include "records/ViewEvent.h"
#include "views/reports/RPListRenderers.h"

class Comparisons : public ReportJourney {
protected:
    static constexpr Word MOVE{"cmove"};

    // The study viewed here takes the first panel and is the one the list compares with.
    void compare(const QString& nodeID = Exam::CT)
    {
        viewStudy(nodeID);
        reopen();
    }

    void reopen()
    {
        tap("Comparisons");
        waitForScreen("RelevantPriorsView");
    }

    // Finds the place from the list's items and not from its labels, so it also works while
    // particulars are masked. The number must be listed, or the index is -1. A place holds only
    // for the current sort order, so the tests look the row up again for each step.
    static RPListRow* rowOf(const QString& accessionNumber)
    {
        auto* list = waitFor<List<StudyPtr>>();
        const int index = listed().split(' ').indexOf(accessionNumber);
        list->ensureIndexIsVisible(index);
        settle();
        return dynamic_cast<RPListRow*>(list->rowAt(index));
    }
};
ON_PHONE_AND_TABLET(Comparisons);

TEST_P(Comparisons, AMovedPriorLoadsByItselfAndOpensOnTheSecondPanel)
{
    startSignedIn();
    compare();
    EXPECT_EQ(listed(), "A24001 A24017 A24018");
    EXPECT_EQ(server.last(SEARCH)["patientId"], libraryStudy(Exam::CT)->patientId.get());
    EXPECT_EQ(server.last(SEARCH)["itemsPerPage"], "500");
    EXPECT_TRUE(shows("Being Viewed on screen 1", rowOf("A24001")));
    checkPictures("comparisons");
    tap("Modality");
    EXPECT_EQ(listed(), "A24018 A24017 A24001");

    // Holding the answer keeps the request open, so the loading sign can be seen before release()
    // brings on the pop-up.
    server.next(MOVE, Fault::hold());
    tap("Retrieve", rowOf("A24017"));
    waitFor("loadingGroup");
    WAIT_FOR(server.count(MOVE) == 1);
    server.release();
    waitFor<ImageACPopUp>();
    EXPECT_EQ(lastRequest(MOVE),
              "GET dicom-net/cmove cfindCache=cfind serverId= studyInstanceUIDs=2.25.7701.1017");
    EXPECT_EQ(labelText("statusLabel"), "Please wait, exam loading");
    checkPicture("comparisons-moved");

    // After the first 5 seconds the prior is in the library while its row still shows the move;
    // after the next 5 its images are complete.
    advance(5000);
    const StudyPtr prior = libraryStudy("1017");
    EXPECT_TRUE(findShown("cMoveStatusGroup", rowOf("A24017")));
    EXPECT_FALSE(findShown<ImageACPopUp>());
    checkPicture("comparisons-retrieving");
    advance(5000);
    WAIT_FOR(prior->seriesImagesStatus.get() == Status::COMPLETE);
    EXPECT_EQ(labelText("statusLabel"), "");

    tap("View", rowOf("A24017"));
    waitForScreen("ViewerView");
    if (isPhone())
        tap("Screen 2");
    // A phone shows one panel at a time, so the second screen is image 0 there and image 1 on a
    // tablet.
    WAIT_FOR(shownImageId(isPhone() ? 0 : 1) == "1017-1-1");
    EXPECT_EQ(app().dicomLibrary()->getSelectedStudyNodeID("0"), Exam::CT);
    checkPicture("comparisons-viewer");
    reopen();
    EXPECT_EQ(labelText("isSelectedLabel", rowOf("A24017")), "Being Viewed on screen 2");
    // Coming back to the list uses the first answer again instead of searching anew.
    EXPECT_EQ(server.count(SEARCH), 1);
}

TEST_P(Comparisons, RowsLoadStopMoveAndShowReports)
{
    // This owner puts the prior into the library beforehand, so its row offers Load where the
    // first test found Retrieve.
    server.world()->study("1017")->ownerIds << "11";
    startSignedIn();
    app().getSettingsProxy()->setAnonymize(true);
    compare();
    // Waits for the list to appear; on a screen that is still empty the check below would pass
    // without proving anything.
    rowOf("A24017");
    EXPECT_FALSE(shows("Alvarez") || shows("A240"));
    // An answer that stays held keeps the loading under way until Stop is tapped.
    server.always("study/images/1017", Fault::hold());
    tap("Load", rowOf("A24017"));
    tap("Stop", rowOf("A24017"));
    waitFor("Load", rowOf("A24017"));

    server.always(MOVE, Fault::answer("<r><auth_error error='Archive offline'/></r>"));
    // On a tablet these taps alone lead to the move request, on a phone Retrieve is tapped as
    // well. Either way the total must stay at one request.
    for (const char* number : {"A24017", "A24017", "A24018", "A24018"})
        tap(findShown("vCGroup", rowOf(number)));
    if (isPhone())
        tap("Retrieve", rowOf("A24018"));
    waitForText("Archive offline");
    EXPECT_EQ(server.count(MOVE), 1);
    // A refused move must not stay in the queue, or the app would go on waiting for a study that
    // is not coming.
    EXPECT_THAT(app().getStudyLoadingAutomatizationRPProxy()->movingQueue(), ElementsAre());

    tap("Report", rowOf("A24018"));
    waitForView(isPhone() ? "HL7ReportViewMini" : "ReportViewMaxi");
    waitForText("No acute cardiopulmonary disease.");
}

TEST_P(Comparisons, OpensASeriesUnlessTheFirstPanelShowsIt)
{
    server.world()->study("1017")->ownerIds << "11";
    startSignedIn();
    compare();
    // The first panel already shows this series, so the request ends in a notice. The second
    // request names index 1 of the prior, which is series 1017-2, and fills the second panel,
    // whose key is "1".
    dispatchEvent(activeView(), ViewEvent::OPEN_REQUEST, libraryStudy(Exam::CT)->seriesLibrary[0]);
    waitForText("This series is being viewed on the first screen.");
    waitFor<SimpleInformationAlert>()->close();
    dispatchEvent(activeView(), ViewEvent::OPEN_REQUEST, libraryStudy("1017")->seriesLibrary[1]);
    waitForScreen("ViewerView");
    EXPECT_EQ(app().dicomLibrary()->getSelectedSerieID("1"), "1017-2");
}

TEST_P(Comparisons, NeverOffersAnotherPatientsStudy)
{
    // Empty keys must not match each other: 1018 and Exam::CR now share an empty uid, yet 1018
    // stays listed and Exam::CR does not join it. A viewed study without a patient id gets an
    // empty list and sends no search.
    server.world()->study(Exam::US)->patient.id.clear();
    server.world()->study(Exam::CR)->uid.clear();
    server.world()->study("1018")->uid.clear();
    startSignedIn();
    compare();
    EXPECT_EQ(listed(), "A24001 A24017 A24018");

    send(SelectNotification::SELECT_STUDY, {Exam::MR});
    EXPECT_EQ(listed(), "");
    tap("Back");
    compare(Exam::US);
    EXPECT_EQ(listed(), "");
    EXPECT_EQ(server.count(SEARCH), 1);
}

TEST_P(Comparisons, TheReloadOutlivesTheScreenButNothingOutlivesTheSession)
{
    startSignedIn();
    compare();
    tap("Retrieve", rowOf("A24018"));
    waitFor<ImageACPopUp>();
    send(ViewNotification::POP_VIEW);
    advance(5000);
    // The result is dropped because the lookup itself is the check: the moved study reached the
    // library after its screen had gone.
    libraryStudy("1018");

    reopen();
    tap("Retrieve", rowOf("A24017"));
    waitFor<ImageACPopUp>()->close();
    signOut();
    const RPProxy& model = *app().getRPProxy();
    EXPECT_FALSE(model.studiesData());
    EXPECT_EQ(model.qRetrieveData()->patientId, "");
    EXPECT_EQ(model.studiesListState(), "none");
    EXPECT_EQ(model.moveState(), "none");
    // A reload left over from the move would come due in this time and change the loading status.
    advance(5000);
    EXPECT_EQ(app().dicomLibrary()->getStudiesLoadingStatus(), Status::NOT_LOADED);
}

class PriorLoading : public Journey {};

TEST_F(PriorLoading, WaitsUntilEveryStudyIsStoredAndKeepsTheLibrarysOrder)
{
    start();
    QStringList heard;
    // The inner lambda copies name, as the parameter is gone once note() returns, but refers to
    // heard. The subscriptions are declared after heard and so are destroyed before it.
    const auto note = [&](Notification<QStringList> notification, const QString& name) {
        return app().listen(
            notification, [&, name](const QStringList& queue) { heard << name + queue.join(' '); });
    };
    Subscriptions listening;
    listening += note(DataNotification::MOVING_QUEUE_UPDATED, "moving:");
    listening += note(DataNotification::RETRIEVING_QUEUE_UPDATED, "retrieving:");
    listening += app().listen(
        DataNotification::LOAD_IMAGES_IN_ALL_SERIES_IN_STUDY,
        [&](const LoadDICOMDataCommandInfo& request) { heard << "load:" + request.studyNodeID; });
    StudyList studies;
    for (const QString id : {"1", "2", "3"}) {
        studies.push_back(std::make_shared<StudyInfo>());
        studies.back()->nodeID = id;
        studies.back()->studyInstanceUid = "u" + id;
        studies.back()->isLoadedOnServer = id != "3";
    }

    auto& monitor = *app().getStudyLoadingAutomatizationRPProxy();
    // Duplicates are dropped and the first order kept: u2 u9 u1. The list then contains u1 and u2,
    // which leaves u9 moving and gives the retrieving queue 1 2, in library order. Loading waits
    // for study 3 too, although it was not moved. Repeated calls that change nothing announce
    // nothing.
    monitor.registerMovedUIDs({"u2", "u9", "u1", "u2"});
    monitor.registerMovedUID("u1");
    monitor.updateFromStudyList(studies);
    monitor.updateFromStudyList(studies);
    heard << "stored";
    studies.back()->isLoadedOnServer = true;
    monitor.updateFromStudyList(studies);
    monitor.clear();
    monitor.clear();
    EXPECT_THAT(heard, ElementsAre("moving:u2 u9 u1", "moving:u9", "retrieving:1 2", "stored",
                                   "load:1", "load:2", "retrieving:", "moving:"));
}

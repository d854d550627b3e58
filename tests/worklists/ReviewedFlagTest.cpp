#include "core/model/library/DICOMLibrary.h"
#include "core/model/worklists/DeleteStudyProxy.h"
#include "core/notifications/DataNotification.h"
#include "objects/alerts/Alerts.h"
#include "worklists/WorklistJourney.h"

using standin::Fault;

namespace {

class ReviewedFlag : public WorklistJourney {
protected:
    static constexpr Word REVIEWS{"reviews/study"};
    static constexpr Word GALLO{"A24012"};

    // Signing in waits only for the two worklists. The library loads separately, and the tests
    // read its studies at once, so it has to be complete too.
    void SetUp() override
    {
        startSignedIn();
        WAIT_FOR(library().getStudiesLoadingStatus() == Status::COMPLETE);
    }

    static DICOMLibrary& library() { return *app().dicomLibrary(); }

    void setFlag(const QString& accessionNumber, bool reviewed)
    {
        send(DataNotification::SET_STUDY_REVIEWED_FLAG, {accessionNumber, reviewed});
    }

    // Returns when the operation for this number is over, whether the server accepted or refused
    // it.
    static void waitForAnswer(const QString& accessionNumber)
    {
        waitUntil([&] {
            return app().getDeleteStudyProxy()->getReviewedFlagOperationStatus(accessionNumber) ==
                   Status::NONE;
        });
    }
};
ON_PHONE_AND_TABLET(ReviewedFlag);

} // namespace

TEST_P(ReviewedFlag, MovesAnExamToTheReviewedListUnlessTheServerRefuses)
{
    openList("Completed");
    // Opening the exam sends the flag without further action, hence the count of one. As the
    // answer is an error, Gallo must still be listed after going back.
    server.always(REVIEWS, Fault::answer(R"({"status": {"status": "error"}})"));
    tap("Gallo, Lucia");
    WAIT_FOR(server.count(REVIEWS) == 1);
    waitForAnswer(GALLO);
    tap("Back");
    waitForList("Completed");
    EXPECT_EQ(names(), "Gallo Hughes Ito Jovanovic");

    server.heal();
    server.forgetRequests();
    // The held answer keeps the first operation pending while the opposite flag is sent. Gallo
    // leaves the list before the server has answered, and the final count of one shows that
    // neither the false nor the later repeated true caused a request.
    server.next(REVIEWS, Fault::hold());
    setFlag(GALLO, true);
    setFlag(GALLO, false);
    openList("Completed");
    EXPECT_EQ(names(), "Hughes Ito Jovanovic");
    WAIT_FOR(server.count(REVIEWS) == 1);
    server.release();
    waitForAnswer(GALLO);
    setFlag(GALLO, true);
    openList("Reviewed");
    EXPECT_TRUE(names().endsWith("Gallo"));
    EXPECT_EQ(server.count(REVIEWS), 1);
    EXPECT_EQ(server.last(REVIEWS).method + server.last(REVIEWS)["reviewed"], "GET1");
    EXPECT_TRUE(server.world()->studyByAccession(GALLO)->reviewed);
}

TEST_P(ReviewedFlag, TakesEveryStudyOfTheExamOutOfTheLibraryButNoneWithoutANumber)
{
    const StudyList studies = library().getUnfilteredStudyList();
    // Studies 0 and 1 become one exam, while 2 and 3 get an empty number. The empty flag must not
    // match those two, and the single request shows that one is sent per exam, not per study.
    for (int index = 0; index < 4; ++index) {
        studies[index]->reviewed = false;
        studies[index]->accessionNumber = index < 2 ? GALLO : Word();
    }
    setFlag("", true);
    setFlag(GALLO, true);
    waitForAnswer(GALLO);
    EXPECT_EQ(library().getUnfilteredStudyList(), StudyList(studies.begin() + 2, studies.end()));
    EXPECT_FALSE(studies[2]->reviewed);
    EXPECT_EQ(server.count(REVIEWS), 1);
}

TEST_P(ReviewedFlag, AnExamThatIsStillImportingStopsNoOtherStudy)
{
    const auto placeholder = std::make_shared<StudyInfo>();
    placeholder->accessionNumber = GALLO;
    const StudyPtr shown = library().getStudyInformation("1001");
    library().setStudyList({shown, placeholder});
    ASSERT_EQ(library().getSelectedStudy("0"), shown);
    // Marks the selected study as loading, so that the last expectation notices if removing the
    // other exam disturbs it.
    shown->seriesImagesStatus = Status::LOADING;

    setFlag(GALLO, true);
    waitForAnswer(GALLO);
    EXPECT_EQ(library().getUnfilteredStudyList(), StudyList{shown});
    EXPECT_EQ(shown->seriesImagesStatus, Status::LOADING);
}

TEST_P(ReviewedFlag, AFailedDeletionIsReportedUnlessTheUserHasSignedOut)
{
    send(DataNotification::DELETE_STUDY, library().getStudyInformation("1001"));
    WAIT_FOR(server.world()->study("1001")->ownerIds.isEmpty());

    const std::pair<Fault, const char*> failures[] = {
        {Fault::answer(standin::Reply::requestError("Locked")), "Locked"},
        {Fault::answer(standin::Reply::requestError("")), "Content error."},
        {Fault::answer("<broken"), "Content error."},
        {Fault::status(500), "The server is inaccessible."}};
    for (const auto& [fault, text] : failures) {
        server.next("study/delete/1002", fault);
        // The second call comes while the first is unanswered and sends nothing: four failures
        // with two calls each give four requests, not eight. A failed deletion can still be tried
        // again, as each round does.
        app().getDeleteStudyProxy()->deleteStudy("1002");
        app().getDeleteStudyProxy()->deleteStudy("1002");
        EXPECT_EQ(waitFor<SimpleInformationAlert>()->information(), text);
        waitFor<SimpleInformationAlert>()->close();
    }
    EXPECT_EQ(server.count("study/delete/1002"), 4);

    server.next("study/delete/1003", Fault::hold());
    send(DataNotification::DELETE_STUDY, library().getStudyInformation("1003"));
    signOut();
    advance(60'000);
    EXPECT_FALSE(findShown<SimpleInformationAlert>());
}

TEST_P(ReviewedFlag, TheRequestsThatNoScreenSendsReachTheirServices)
{
    app().getDeleteStudyProxy()->confirmSFTPExport(GALLO);
    WAIT_FOR(server.last(REVIEWS)["sftpExport"] == "1");

    const auto* model = app().registerProxy<SchedulingProxy>();
    // The fault is queued at the end of a round, so "7d" gets the usual answer and "24h" a success
    // without results. The description then changes, but the two rows of the first answer stay.
    for (const char* range : {"7d", "24h"}) {
        send(DataNotification::LOAD_SCHEDULING_LIST,
             std::make_shared<SchedulingRequestData>(range, "spl"), SchedulingProxy::NAME);
        WAIT_FOR(model->status() != Status::LOADING);
        server.next("spl/json", Fault::answer(R"({"status": {"status": "success"}})"));
    }
    EXPECT_EQ(server.last("spl/json")["connectId"], "501,502");
    EXPECT_EQ(model->statusDescription(), "No patients found");
    EXPECT_EQ(model->schedulingList()->rows.size(), 2u);
}

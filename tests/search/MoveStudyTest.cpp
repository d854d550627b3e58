/*
 * Follows a single study from the request that moves it out of the archive to the moment its
 * images can be opened. Each test pushes the view with a study, scripts the answers to "cmove" and
 * "studies/", and reads the outcome from the messages shown and from the node ids collected out of
 * VIEW_STUDY. The fixture subscribes after signing in, so begin() must come before open().
 */
#include "core/model/core/SettingsProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/notifications/ViewNotification.h"
#include "core/view/core/Navigation.h"
#include "search/SearchJourney.h"
#include "views/search/MoveStudyViewMaxi.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Shown when a completed move leaves the study absent from the library, and also when a study has
// no key to look for.
const QString MISSING = "ERROR: Can't find needed study in library.";

class MoveStudy : public DeviceJourney {
protected:
    void begin(const QString& appId = AppId::VELTO)
    {
        start(appId);
        signInAndLoad(*this);
        _listening = app().listen(ViewNotification::VIEW_STUDY,
                                  [this](const StudyPtr& study) { viewed << study->nodeID.get(); });
    }

    static StudyPtr listed(const QString& accessionNumber = "A24013")
    {
        auto study = std::make_shared<StudyInfo>();
        study->accessionNumber = accessionNumber;
        study->patientId = "102019";
        study->studyDescription = "CR Chest 2 views";
        return study;
    }

    // Known by its uid. The accession number is replaced by one that matches nothing, so a match
    // has to come from the uid.
    static StudyPtr found(const QString& uid)
    {
        StudyPtr study = listed("of no account");
        study->studyInstanceUid = uid;
        study->serverID = "pacs";
        study->cFindCache = "cfind";
        return study;
    }

    static void open(const StudyPtr& study)
    {
        Navigation::push<MoveStudyViewMaxi>(study);
        waitFor<MoveStudyViewMaxi>();
    }

    QStringList viewed;

private:
    Subscription _listening;
};
ON_PHONE_AND_TABLET(MoveStudy);

TEST_P(MoveStudy, FollowsOneMoveAcrossVisitsUntilTheImagesAreThere)
{
    begin();
    server.next("cmove", Fault::hold());
    const StudyPtr study = found("2.25.7701.1013");
    study->patientName = "Hughes, Owen";
    open(study);
    waitForText("Study images are being retrieved...");
    EXPECT_TRUE(shows("Hughes, Owen"));
    checkPictures("move-waiting");
    WAIT_FOR(server.count("cmove") == 1);
    EXPECT_EQ(server.last("cmove").method, "GET");
    EXPECT_TRUE(server.last("cmove").has("multiQR"));
    tap("Back");
    // Changed between the two visits, so the second must show the substitute name although the
    // study object still holds the real one.
    app().getSettingsProxy()->setAnonymize(true);
    open(study);
    waitForText("Study images are being retrieved...");
    EXPECT_FALSE(shows("Hughes"));
    EXPECT_TRUE(shows("Demo, Patient"));

    server.release();
    // The move is done but no images have arrived, so the study stays closed until the library is
    // asked again 5000 ms later.
    waitForText("Retrieved 0 images...");
    EXPECT_TRUE(viewed.isEmpty());
    advance(5000);
    WAIT_FOR(!viewed.isEmpty());
    settle();
    EXPECT_THAT(viewed, ElementsAre("1013"));
    // The second visit joined the move already under way instead of starting another.
    EXPECT_EQ(server.count("cmove"), 1);
}

TEST_P(MoveStudy, ReloadRepeatsTheStepThatFailed)
{
    begin(AppId::TANIX);
    server.next("cmove", Fault::answer(standin::Reply::authError("The archive is offline.")));
    open(listed());
    waitForText("The archive is offline.");
    checkPictures("move-failed");

    server.next("cmove", Fault::answer("<r><response/></r>"));
    tap("Reload");
    waitForText(MISSING);
    EXPECT_TRUE(server.last("cmove").has("cplMove"));

    // The move has succeeded by now, so from here Reload repeats just the library request. That
    // keeps the count of moves at 2.
    server.next("studies/", Fault::answer(standin::Reply::requestError("Try later.")));
    tap("Reload");
    waitForText("Try later.");
    server.world()->study("1013")->ownerIds << "11";
    tap("Reload");
    WAIT_FOR(viewed == QStringList{"1013"});
    EXPECT_EQ(server.count("cmove"), 2);
}

TEST_P(MoveStudy, WaitsForAStudyThatIsFirstListedWithoutANodeId)
{
    begin();
    // This listing matches the accession number but has no node id, so there is nothing to open
    // yet and the view has to keep asking.
    server.next("studies/",
                Fault::answer("<r><studies_list><study><accession_number>A24013</accession_number>"
                              "<status>in_progress</status></study></studies_list></r>"));
    open(listed());
    WAIT_FOR(app().dicomLibrary()->getUnfilteredStudyList().size() == 1);
    advance(5000);
    WAIT_FOR(app().dicomLibrary()->getStudyInformation("1013"));
    advance(5000);
    WAIT_FOR(viewed == QStringList{"1013"});
}

TEST_P(MoveStudy, AStudyWithoutAKeyIsNeverTakenForAnother)
{
    // Leaves a library study with both keys empty, which a plain comparison with an empty key
    // would match.
    server.world()->study("1002")->accessionNumber.clear();
    server.world()->study("1002")->uid.clear();
    begin();
    // Drops the requests made while signing in, so the final count of 0 covers just the visits.
    server.forgetRequests();
    for (const StudyPtr& study : {listed(""), found("")}) {
        open(study);
        waitForText(MISSING);
        tap("Reload");
        EXPECT_TRUE(shows(MISSING));
        tap("Back");
    }
    EXPECT_EQ(server.count("cmove") + server.count("studies/"), 0);
    EXPECT_TRUE(viewed.isEmpty());
}

} // namespace

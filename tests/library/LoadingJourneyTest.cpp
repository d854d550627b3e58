/*
 * Follows study lists, thumbnails and image streams from the notification to the library record,
 * with the test server delaying, cutting or refusing answers. SetUp only signs in, so a test asks
 * for the list itself, mainly through reload, before it sends a load command for a study or
 * series. hold leaves a request running until release, and advance moves the clock, so timeouts
 * and repeated lists need no real waiting.
 */
#include "core/model/core/SettingsProxy.h"
#include "core/model/library/DICOMDataLoader.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/signin/UserDataProxy.h"
#include "core/notifications/AlertNotification.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/LoginNotification.h"
#include "platform/base/Convert.h"
#include "platform/device/Runtime.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "services/net/streamLoader/StreamLoader.h"
#include "support/Journey.h"

namespace {

using namespace DataNotification;
using standin::Fault;
using standin::Reply;

/// Inside the axial series of study 1001, after a few of its 24 images.
constexpr int MID_STREAM = 150'000;

class Loading : public Journey {
protected:
    void SetUp() override
    {
        prepareRuntime = [](Runtime& runtime) { runtime.version = "AND 1"; };
        start();
        library = app().dicomLibrary();
        logIn("demo");
    }

    /// Stops short of the agreement, so that the session starts no reloads of its own.
    void logIn(const QString& name)
    {
        send(LoginNotification::LOGIN_COMMAND, {name, md5Hex("demo")});
        WAIT_FOR(app().getUserDataProxy()->isLoggedIn());
    }

    void awaitList() { WAIT_FOR(library->getStudiesLoadingStatus() != "loading"); }

    // Returns status and text in one string, such as "complete Loaded" or "error Error", once the
    // list has ended either way.
    QString reload()
    {
        send(RELOAD_STUDIES);
        awaitList();
        return library->getStudiesLoadingStatus() + ' ' + library->studiesLoadingInfo();
    }

    StudyPtr study(const QString& nodeID) const { return library->getStudyInformation(nodeID); }
    SeriesPtr axial() const { return library->getSeriesInformation("1001", "1001-1"); }

    // Complete here does not mean success: a study whose series failed gets there too, as the
    // broken streams below rely on.
    void loadWhole(const QString& nodeID)
    {
        send(LOAD_IMAGES_IN_ALL_SERIES_IN_STUDY, {nodeID});
        WAIT_FOR(study(nodeID)->seriesImagesStatus == "complete");
    }

    DICOMLibrary* library = nullptr;
};

TEST_F(Loading, StudiesComeFirstAndThenTheThumbnailsOneByOne)
{
    server.next("thumbnails/1001-1", Fault::hold());
    server.next("thumbnails/1001-2", Fault::status(404));
    server.next("thumbnails/1001-3", Fault::answer("no picture"));
    EXPECT_EQ(reload(), "complete Loaded");
    EXPECT_EQ(library->getStudiesInformationList().size(), 6u);
    EXPECT_EQ(study("1005")->owner->lastName, "Okafor");
    // While the first is held no other has been requested, so thumbnails go one at a time. The
    // failures of the second and third then do not stop the queue from reaching study 1005.
    WAIT_FOR(server.count("thumbnails") == 1);
    EXPECT_TRUE(axial()->miniature.isNull());

    server.release();
    WAIT_FOR(!study("1005")->seriesLibrary.back()->miniature.isNull());
    EXPECT_FALSE(axial()->miniature.isNull());
    EXPECT_TRUE(study("1001")->seriesLibrary[1]->miniature.isNull());
}

TEST_F(Loading, EveryFailureOfTheListHasItsText)
{
    // An empty list, a list cut short and text without markup each have their own wording; an
    // error text sent by the server is passed on.
    const std::pair<Fault, const char*> cases[] = {
        {Fault::answer(Reply::xml("<studies_list/>")), "error no studies loaded"},
        {Fault::answer("<r><studies_list>"), "error Data Error"},
        {Fault::answer("no markup"), "error Data error"},
        {Fault::answer(Reply::authError("Sign in again.")), "error Sign in again."},
        {Fault::status(500), "error Error"},
    };
    for (const auto& [fault, status] : cases) {
        server.next("studies/all", fault);
        EXPECT_EQ(reload(), status);
    }
}

TEST_F(Loading, TheFirstImageIsSelectedWhileTheRestStillStreams)
{
    reload();
    // The stream pauses after 150,000 bytes, when the first image is whole but the series is not.
    server.next("study/images", Fault::holdAfter(MID_STREAM));
    send(LOAD_IMAGES, {"1001", "1001-1"});
    WAIT_FOR(library->getSelectedLoadedImageID("0") == "1001-1-1");
    EXPECT_EQ(axial()->status, "loading");
    // A second request for a running series opens no further stream, which the count of 1
    // confirms.
    send(LOAD_IMAGES, {"1001", "1001-1"});

    server.release();
    WAIT_FOR(axial()->loadingInfo == "loading complete");
    EXPECT_EQ(study("1001")->loadedImages, 24);
    EXPECT_EQ(server.count("study/images"), 1);
    EXPECT_EQ(server.last("study/images")["os"], "android");
    BytesLoader decoder{"1001-1-1"};
    ASSERT_TRUE(decoder.loadBytes(library->getSelectedLoadedImage("0")->image()));
    EXPECT_EQ(decoder.content.width(), library->getSelectedLoadedImage("0")->columns);
}

TEST_F(Loading, ABrokenStreamIsAnErrorAndKeepsWhatArrived)
{
    reload();
    const std::pair<Fault, bool> cases[] = {{Fault::cutAfter(MID_STREAM), true},
                                            {Fault::endAfter(MID_STREAM), true},
                                            {Fault::status(403), false}};
    // Each round loads the series anew. The refused one ends with no images, so those kept in the
    // earlier rounds are not carried over.
    for (const auto& [fault, keepsImages] : cases) {
        server.next("images/1001-1", fault);
        loadWhole("1001");
        EXPECT_EQ(axial()->status + ' ' + axial()->loadingInfo, "error Error");
        EXPECT_EQ(axial()->loadedImagesInfoList->size() > 0, keepsImages);
    }
}

TEST_F(Loading, AStreamThatEndsBeforeTheLastImageIsAnError)
{
    reload();
    const QByteArray record = "Content-Length:1\r\npixeldata\r\nX";
    struct Case {
        QByteArray answer;
        int imagesNum; ///< 0 when the study list gave no count.
        const char* status;
        int kept;
    };
    // With 24 announced, 23 are an error but are kept, and 25 are accepted. With no count there is
    // nothing to compare, so even a stream without a record is complete.
    const Case cases[] = {
        {"no record at all", 24, "error Error", 0},
        {record, 24, "error Error", 1},
        {record.repeated(23), 24, "error Error", 23},
        {record.repeated(24), 24, "complete loading complete", 24},
        {record.repeated(25), 24, "complete loading complete", 25},
        {"no record at all", 0, "complete loading complete", 0},
        {record.repeated(2), 0, "complete loading complete", 2},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << one.answer.size() << " bytes of " << one.imagesNum);
        axial()->imagesNum = one.imagesNum;
        server.next("images/1001-1", Fault::answer(one.answer));
        send(LOAD_IMAGES, {"1001", "1001-1"});
        WAIT_FOR(axial()->status != "loading");
        EXPECT_EQ(axial()->status + ' ' + axial()->loadingInfo, QString(one.status));
        EXPECT_EQ(axial()->loadedImagesInfoList->size(), one.kept);
    }
}

TEST_F(Loading, ASilentStreamTimesOut)
{
    reload();
    server.next("study/images", Fault::hold());
    send(LOAD_IMAGES, {"1001", "1001-1"});
    WAIT_FOR(server.count("study/images") == 1);
    advance(59'000);
    EXPECT_EQ(axial()->status, "loading");
    // The clock moves on by a further minute at each look, so this shows that silence ends in an
    // error but not the exact time; 59 seconds are still allowed.
    WAIT_FOR((advance(60'000), axial()->status == "error"));
}

TEST_F(Loading, ImagesWithoutIdsAreNumbered)
{
    reload();
    server.next("study/images",
                Fault::answer(QByteArray("Content-Length:1\r\npixeldata\r\nX").repeated(2)));
    send(LOAD_IMAGES, {"1001", "1001-1"});
    WAIT_FOR(axial()->status != "loading");
    // Numbers start at 0 and come before the series id, so the second image is 1_1001-1.
    EXPECT_EQ(axial()->loadedImagesInfoList->at(1)->id, "1_1001-1");
}

TEST_F(Loading, AReloadOfTheListStopsTheStreamsAndTheirStudy)
{
    reload();
    server.always("study/images", Fault::hold());
    send(LOAD_IMAGES_IN_ALL_SERIES_IN_STUDY, {"1001"});
    EXPECT_EQ(study("1001")->seriesImagesStatus, "loading");
    // Both states are read without waiting, so the streams have to be stopped before send returns.
    send(RELOAD_STUDY_AND_COMPARE);
    EXPECT_EQ(axial()->status, "stopped");
    EXPECT_EQ(study("1001")->seriesImagesStatus, "notLoaded");
}

TEST_F(Loading, TheLimitFreesTheEarlierStudy)
{
    app().getSettingsProxy()->setContentLimitSize(1);
    reload();
    loadWhole("1003");
    // A weak pointer, because a shared one would itself keep the image alive and hide whether the
    // library let go of it.
    const std::weak_ptr<ImageInfo> image = study("1003")->seriesLibrary[0]->imageLibrary.at(0);
    loadWhole("1004");

    EXPECT_TRUE(image.expired());
    EXPECT_EQ(study("1003")->loadedImages, 0);
    EXPECT_EQ(study("1004")->loadedImages, study("1004")->totalImages);
}

TEST_F(Loading, AnImportingStudyBecomesLoadable)
{
    server.world()->study("1003")->listsUntilImported = 2;
    reload();
    const StudyPtr importing = study("1003");
    // The list is fetched again 5000 ms after one that still shows the import: nothing at 4999,
    // then the count goes from 1 to 2, and in the second round to 3. Until then a load leaves the
    // study at notLoaded.
    for (int list = 1; list <= 2; ++list) {
        send(LOAD_IMAGES_IN_ALL_SERIES_IN_STUDY, {"1003"});
        EXPECT_EQ(importing->seriesImagesStatus, "notLoaded");
        advance(4999);
        EXPECT_EQ(server.count("studies/all"), list);
        advance(1);
        awaitList();
    }
    loadWhole("1003");
    EXPECT_EQ(importing->loadedImages, 2);
    advance(5000);
    EXPECT_EQ(library->getStudiesLoadingStatus(), "complete");
    EXPECT_EQ(server.count("studies/all"), 3);
}

TEST_F(Loading, AReportOnlyStudyOpensNoStream)
{
    reload();
    QStringList warnings;
    const auto listening =
        app().listen(AlertNotification::WARNING, [&](const QString& text) { warnings << text; });
    send(LOAD_IMAGES_IN_ALL_SERIES_IN_STUDY, {"1006"});
    EXPECT_EQ(warnings, QStringList{"You have no permissions to view images."});
    EXPECT_FALSE(app().getDICOMDataLoaderProxy()->isImagesloadingInStudy("1006"));
}

TEST_F(Loading, DeletingAStudyMovesItsPanelToTheNeighbour)
{
    reload();
    // Held, so that the deletion meets a running stream and has to stop it.
    server.always("study/images", Fault::hold());
    send(LOAD_IMAGES, {"1001", "1001-1"});
    send(DELETE_STUDY, study("1001"));

    EXPECT_FALSE(study("1001"));
    EXPECT_FALSE(app().getDICOMDataLoaderProxy()->isImagesloadingInStudy("1001"));
    EXPECT_EQ(library->getSelectedSerieID("0"), "1002-1");
}

TEST_F(Loading, TheDemoSessionHasItsOwnList)
{
    send(CHANGE_SESSION_MODE, "demoSession");
    awaitList();
    EXPECT_EQ(library->getSelectedStudy("0")->ownership, "demo");
    send(CHANGE_SESSION_MODE, "mySession");
    awaitList();
    EXPECT_EQ(library->getSelectedStudyNodeID("0"), "1001");
}

TEST_F(Loading, SignOutLeavesNothingForTheNextUser)
{
    // Two things are still pending at sign-out: the repeated list for the importing study and the
    // held list of group 7. Neither may fill the library of the next user, and a reload sent while
    // signed out does nothing.
    server.world()->study("1003")->listsUntilImported = 5;
    reload();
    server.next("studies/group_7", Fault::hold());
    send(RELOAD_STUDIES,
         LoadStudyListInstruction{LoadStudyListInstruction::getURLSuffixByGroupId("7")});
    send(LoginNotification::LOGOUT_COMMAND);
    send(RELOAD_STUDIES);
    logIn("basic");
    advance(5000);
    EXPECT_EQ(library->getStudiesLoadingStatus(), "notLoaded");

    reload();
    EXPECT_EQ(library->getSelectedStudyNodeID("0"), "1009");
    EXPECT_EQ(library->getUnfilteredStudyList().size(), 1u);
}

} // namespace

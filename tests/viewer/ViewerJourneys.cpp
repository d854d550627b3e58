/*
 * Opens studies in the viewer on a phone and a tablet and checks the images, labels, tools and
 * messages in its panels through splits, cine, key images, failed loads and turns of the device.
 * The fixture starts the application and signs in first; a test then sends notifications or taps
 * controls and reads the outcome from the screen. A fault has to be queued on the server before
 * the step that makes the request it is meant for. The last test needs no viewer and runs the
 * frame tasks alone.
 */
#include "core/model/core/SettingsProxy.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/view/core/Navigation.h"
#include "objects/display/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/ViewNavigator.h"
#include "records/reports/ReportViewData.h"
#include "services/help/DLService.h"
#include "services/help/FrameController.h"
#include "support/ViewerJourney.h"
#include "views/settings/SettingsView.h"

#include <QEvent>

using standin::Fault;

namespace {

class Viewer : public DeviceJourney {
protected:
    Viewer()
    {
        start();
        signIn();
    }

    // A panel without a picture still adds its empty id, so the separators tell how many panels
    // there are. A trailing space means that the last panel is empty.
    static QString shownImages()
    {
        QStringList ids;
        for (int index = 0; index < int(findAll<ImagePanel>().size()); ++index)
            ids << shownImageId(index);
        return ids.join(' ');
    }

    // Loads the key image series first, because its record names the series of the original. The
    // record's id is also the original's id, so tests compare it with the image on screen.
    ImagePtr keyImage()
    {
        const SeriesPtr series =
            DLService::findKeyImageSeries(libraryStudy(Exam::CT)->seriesLibrary);
        send(DataNotification::LOAD_IMAGES, {Exam::CT, series->id});
        waitUntil([&] { return series->status.get() == Status::COMPLETE; });
        return series->loadedImagesInfoList->at(0);
    }
};
ON_PHONE_AND_TABLET(Viewer);

class TabletViewer : public Viewer {};
INSTANTIATE_TEST_SUITE_P(, TabletViewer, testing::Values(TABLET),
                         testing::PrintToStringParamName());

class PhoneViewer : public Viewer {};
INSTANTIATE_TEST_SUITE_P(, PhoneViewer, testing::Values(PHONE), testing::PrintToStringParamName());

} // namespace

TEST_P(Viewer, OpensEachKindOfStudyInItsLayout)
{
    viewStudy(Exam::CT);
    // The phone shows one sub-screen at a time, the tablet one panel for each of four series.
    EXPECT_EQ(shownImages(), isPhone() ? "1001-1-1" : "1001-1-1 1001-2-1 1001-3-1 1001-4-1");
    if (!isPhone())
        send(ViewNotification::CHANGE_OVERLAY_VISIBILITY);
    EXPECT_EQ(labelText("imageSizeLabel"), "512x512");
    checkPictures("viewer-ct");

    viewStudy(Exam::US);
    EXPECT_EQ(shownImages(), "1004-1-1");
    checkPictures("viewer-us");

    const int depth = navigator().length();
    // This study has no node ID, only an accession number and a patient ID, so it must be found by
    // those before it can open.
    const auto elsewhere = std::make_shared<StudyInfo>();
    elsewhere->accessionNumber = "A24013";
    elsewhere->patientId = "102019";
    send(ViewNotification::VIEW_STUDY, elsewhere);
    waitForText("Retrieved 0 images...");
    advance(5000);
    waitUntil([&] { return shows("Hughes") && findShown<ImagePanel>() && display().hasPicture(); });
    // The search and the viewer that follows may leave only one new view on the stack.
    EXPECT_EQ(navigator().length(), depth + 1);
}

TEST_P(Viewer, MasksTheNameAndTheAccessionNumber)
{
    app().getSettingsProxy()->setAnonymize(true);
    viewStudy(Exam::CR);
    send(ViewNotification::CHANGE_OVERLAY_VISIBILITY, true);
    EXPECT_EQ(labelText("patientNameLabel"), "Demo, Patient");
    EXPECT_EQ(labelText("accNumberLabel"), "******");
    // The name must be missing from the whole screen, not just from its label.
    EXPECT_FALSE(shows("Chen"));
}

TEST_P(Viewer, NeverShowsAPictureUnderAnotherPatientsName)
{
    // An empty panel passes. A panel with a picture must have a selected study, and the picture
    // must belong to that study.
    const auto check = [] {
        for (const ImagePanel* each : findAll<ImagePanel>()) {
            const ImagePtr& image = each->imageDisplay().image();
            EXPECT_TRUE(!image ||
                        (each->selectedStudy() &&
                         image->parentStudyNodeID == each->selectedStudy()->nodeID.get()));
        }
    };
    viewStudy(Exam::US);
    // With no images in its first series, the MR study gives the first route nothing to select,
    // which the check on the held series relies on.
    libraryStudy(Exam::MR)->seriesLibrary[0]->imagesNum = 0;
    const std::function<void()> routes[] = {
        [] { viewStudy(Exam::MR); }, [] { viewSeries(Exam::CT, 2); },
        [this] {
            send(SelectNotification::SELECT_STUDY, {Exam::US, {}, {}, "0", false});
        },
        [] { viewStudy(Exam::CR); }, [] { app().dicomLibrary()->resetLibrary(); }};
    for (const auto& route : routes) {
        // Added after the panels' own listeners, so these see what each notification leaves.
        Subscriptions watching;
        // Checking inside the notifications catches a wrong pairing that lasts only until the next
        // one, which the check after the route would miss.
        watching += app().listen(DICOMLibraryNotification::STUDY_SELECTED, check);
        watching += app().listen(DICOMLibraryNotification::SERIES_SELECTED, check);
        route();
        check();
        const SeriesPtr held = app().dicomLibrary()->getSelectedSeries("0");
        // Comparing addresses picks out the first route; the others may hold a series.
        if (&route == &routes[0]) {
            EXPECT_FALSE(held);
        }
    }
    EXPECT_FALSE(display().hasPicture());
    EXPECT_FALSE(shows("Chen"));
}

TEST_P(Viewer, AKeyImageOpensItsOriginalWhenThatArrives)
{
    const ImagePtr key = keyImage();
    // Holding the answer keeps the wait on screen long enough to be examined.
    server.next("images/" + key->referencedSeriesId, Fault::hold());
    send(ViewNotification::VIEW_KEY_IMAGE, key);
    waitFor("Loading");
    EXPECT_TRUE(shows("Loading images...", &panel()));
    checkPictures("viewer-key-image-wait");
    // The request must have reached the server before the release, and the count also proves that
    // it was made once.
    WAIT_FOR(server.count("images/" + key->referencedSeriesId) == 1);
    server.release();
    WAIT_FOR(shownImageId() == key->id.get());
    EXPECT_FALSE(findShown("Loading"));
}

TEST_P(Viewer, AKeyImageShowsItsOriginalWhicheverSubScreenWasActive)
{
    const ImagePtr key = keyImage();
    viewStudy(Exam::CT);
    // With index 2 active, the original can't appear merely because the first sub-screen happened
    // to be current.
    send(ViewNotification::CHANGE_ACTIVE_SUBSCREEN_INDEX, 2);
    send(ViewNotification::VIEW_KEY_IMAGE, key);
    waitFor<ImagePanel>();
    EXPECT_EQ(shownImageId(), key->id.get());
}

TEST_P(Viewer, TheWaitForAnOriginalEndsWhenTheLibraryIsReloaded)
{
    const ImagePtr key = keyImage();
    // This answer is never released, so nothing but the reload can end the wait.
    server.next("images/" + key->referencedSeriesId, Fault::hold());
    send(ViewNotification::VIEW_KEY_IMAGE, key);
    waitFor("Loading");
    send(DataNotification::RELOAD_STUDIES);
    waitForText("Original image can't be found");
    EXPECT_FALSE(findShown("Loading"));
}

TEST_P(Viewer, TheWaitForAMissingOriginalEnds)
{
    const ImagePtr key = keyImage();
    // The series still loads normally but holds no image with this id, so it is the lookup that
    // fails, not the request.
    key->id = "gone";
    // Once while its series arrives, and once when that is complete already.
    for (int round = 0; round < 2; ++round) {
        send(ViewNotification::VIEW_KEY_IMAGE, key);
        waitForText("Original image can't be found");
        EXPECT_FALSE(findShown("Loading"));
        // The message must be closed, or the second round would find the one left from the first.
        tap("OK");
    }
}

TEST_P(Viewer, ComesBackWithItsToolsAsTheyWere)
{
    viewStudy(Exam::CT);
    tap("Zoom out");
    tap("Measure");
    measureRod(server);
    tap("Cine");
    // Both values are read before the settings cover the viewer, to be compared exactly after the
    // return.
    const double length = measuredLength();
    const double zoom = display().zoom();
    Navigation::push(isPhone() ? viewClass<SettingsViewMini>() : viewClass<SettingsViewMaxi>());
    settle();
    send(ViewNotification::POP_VIEW);
    EXPECT_EQ(measuredLength(), length);
    EXPECT_EQ(display().zoom(), zoom);
    // On the phone the slider is there only while cine plays, so finding it shows that cine is
    // still on.
    EXPECT_TRUE(findShown<Slider>());
}

TEST_P(Viewer, TheTabletOffersTheCineSpeedBeforePlayThePhoneOnlyWhileItPlays)
{
    viewSeries(Exam::CT, 0);
    splitScreen("imageSplit", "S1x1");
    // A disabled slider counts as none, so the result is null unless the speed can really be
    // changed.
    const auto speed = [] {
        Slider* slider = findShown<Slider>();
        return slider && slider->isEnabled() ? slider : nullptr;
    };
    const auto setSpeed = [&] { tap(speed(), speed()->positionOf(40)); };
    ASSERT_EQ(speed() != nullptr, !isPhone());
    if (!isPhone())
        setSpeed();

    tap("Cine");
    // The image strip gives way while cine plays, and the phone's slider takes its place.
    EXPECT_FALSE(shows("Slide to roll images"));
    // An assertion rather than an expectation, because setSpeed uses the slider without a null
    // check.
    ASSERT_TRUE(speed());
    if (isPhone())
        setSpeed();
    advance(500);
    // Both devices reach image 11, though the tablet set its speed before play and the phone after
    // play had begun.
    EXPECT_EQ(shownImageId(), "1001-1-11");
    checkPictures("viewer-cine");
    if (!isPhone()) {
        // Two turns cover both orientations and leave the device as it was.
        turnDevice();
        EXPECT_TRUE(speed());
        turnDevice();
        EXPECT_TRUE(speed());
    }

    tap("Cine");
    EXPECT_TRUE(shows("Slide to roll images"));
    EXPECT_EQ(speed() != nullptr, !isPhone());
    if (!isPhone()) {
        send(ViewNotification::SHOW_STUDY_LIST);
        EXPECT_FALSE(findShown<Slider>());
    }
}

TEST_P(Viewer, RepaintsNothingWhileIdle)
{
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            // Returning false passes the event on, so counting doesn't keep the display from
            // painting.
            return false;
        }
    } counter;
    viewStudy(Exam::CT);
    tap("Measure");
    measureRod(server);
    // Paints caused by opening and measuring are over before the counter is installed.
    advance(2000);
    display().installEventFilter(&counter);
    advance(10'000);
    EXPECT_EQ(counter.paints, 0);
}

TEST_P(TabletViewer, AnImageSplitShowsConsecutiveImages)
{
    viewSeries(Exam::CT, 3);
    splitScreen("imageSplit", "S2x2");
    EXPECT_EQ(shownImages(), "1001-4-1 1001-4-2 1001-4-3 1001-4-4");
    // The strip moves one image for every 15 pixels, so 45 pixels go from image 1 to image 4. The
    // series has six images, which leaves three for four panels and the last one empty.
    Finger(waitFor("Slide to roll images"), {20, 20}).moveBy({45, 0}, 9).lift();
    EXPECT_EQ(shownImages(), "1001-4-4 1001-4-5 1001-4-6 ");
    EXPECT_FALSE(findShown("Lock screens"));
    checkPictures("viewer-image-split");
}

TEST_P(TabletViewer, InAnImageSplitTheFirstPanelAloneRefusesATool)
{
    viewSeries(Exam::CT, 3);
    splitScreen("imageSplit", "S2x2");
    // Three steps bring the split to the end of the six images, and the tool must still come on
    // there.
    for (int step = 0; step < 3; ++step)
        tap("Next image");
    tap("Measure");
    EXPECT_TRUE(app().getToolProxy()->isOn(Tool::MEASURE));
    // The tool is switched off again so that the loop below starts with it off.
    tap("Measure");

    // Without a picture in the first panel the tool stays off, while the second panel goes on
    // taking gestures.
    display().image()->updateImage("no picture", 400, 40);
    for (const Word tool : {Tool::MEASURE, Tool::PEN}) {
        tap(tool);
        EXPECT_FALSE(app().getToolProxy()->isOn(tool));
        EXPECT_TRUE(display(1).takesGestures());
    }
}

TEST_P(TabletViewer, ATapMovesTheActiveFrameAndLockedPanelsStepTogether)
{
    viewStudy(Exam::CT);
    // One drag does two things: it changes the level of this panel and makes it the active one, so
    // the next step moves this panel alone.
    drag(&display(2), {100, 100}, {200, 100});
    EXPECT_TRUE(shows("level=50", &panel(2)));
    EXPECT_TRUE(panel(2).isFramed());
    EXPECT_FALSE(panel(0).isFramed());
    tap("Next image");
    EXPECT_EQ(shownImages(), "1001-1-1 1001-2-1 1001-3-2 1001-4-1");
    EXPECT_EQ(labelText("imageCounter"), "2 / 10\n10 in all");
    tap("Lock screens");
    tap("Next image");
    // Locked panels each advance by one from where they stand. The third goes from 2 to 3 while
    // the others go from 1 to 2, so the lock doesn't align them.
    EXPECT_EQ(shownImages(), "1001-1-2 1001-2-2 1001-3-3 1001-4-2");
}

TEST_P(TabletViewer, APanelThatGivesUpItsSeriesSaysSo)
{
    tap("viewerMenuItem");
    waitUntil([] { return shows("No study is open", &panel()); });
    tap("Back");
    viewStudy(Exam::CT);
    EXPECT_FALSE(shows("No series", &panel(1)));
    tap("Change series");
    // The first panel takes over the series that the second was showing, and the second is left
    // with none.
    tap("Next series");
    EXPECT_EQ(shownImageId(), "1001-2-1");
    EXPECT_TRUE(shows("No series", &panel(1)));
    EXPECT_FALSE(shows("No series", &panel(0)));
    checkPictures("viewer-panel-without-series");
}

TEST_P(Viewer, APanelWhoseImagesFailedSaysSo)
{
    server.next("images/1004-1", Fault::reset());
    send(ViewNotification::VIEW_STUDY, libraryStudy(Exam::US));
    waitUntil([] { return shows("The images could not be loaded", &panel()); });
    EXPECT_FALSE(display().hasPicture());
}

TEST_P(Viewer, ASeriesThatCameShortIsAskedForAgain)
{
    const StudyPtr study = libraryStudy(Exam::CT);
    const SeriesPtr axial = study->seriesLibrary.at(0);
    const auto openImages = [&] {
        // On the phone the button is reached through the More menu.
        if (isPhone())
            tap("More");
        tap("View Images");
        waitForImages(study);
    };
    send(ViewNotification::OPEN_REPORT_VIEW, study);
    waitForText("Enlarging 10 mm nodule");
    // The request itself succeeds here, but an answer without records must count as an error and
    // not as a complete, empty series.
    server.next("images/1001-1", Fault::answer("no record in this answer"));
    openImages();
    waitUntil([] { return shows("The images could not be loaded", &panel()); });
    EXPECT_EQ(axial->status.get(), Status::ERROR);
    checkPictures("viewer-series-short");

    tap("Back");
    waitForText("Enlarging 10 mm nodule");
    openImages();
    // The failed series is requested a second time. The fault was used up by the first request, so
    // this one brings all 24 images.
    EXPECT_EQ(server.count("images/1001-1"), 2);
    EXPECT_EQ(axial->status.get(), Status::COMPLETE);
    EXPECT_EQ(axial->loadedImagesInfoList->size(), 24);
    WAIT_FOR(shownImageId() == "1001-1-1");
    EXPECT_EQ(labelText("imageCounter"), "1 / 24\n24 in all");
}

TEST_P(Viewer, StepsThroughSeriesFromTheStart)
{
    viewStudy(Exam::CR);
    const QString first = labelText("seriesDescrLabel");
    tap("Change series");
    EXPECT_FALSE(waitFor("Previous series")->isEnabled());
    checkPictures("viewer-series-callout");
    tap("Next series");
    // Stepping to a series doesn't load it; the panel stays empty until the images are asked for
    // below.
    EXPECT_FALSE(display().hasPicture());
    EXPECT_TRUE(shows("Images not loaded", &panel()));
    send(DataNotification::LOAD_IMAGES, {Exam::CR, "1003-2"});
    WAIT_FOR(shownImageId() == "1003-2-1");
    EXPECT_NE(labelText("seriesDescrLabel"), first);
}

TEST_P(PhoneViewer, FollowsTheChosenSubScreen)
{
    viewStudy(Exam::CT);
    EXPECT_FALSE(findShown("Reference lines"));
    // At 15 pixels an image, 30 pixels lead from image 1 to image 3.
    Finger(waitFor("Slide to roll images"), {20, 20}, Input::Touch).moveBy({30, 0}, 6).lift();
    EXPECT_EQ(labelText("imageCounter"), "3 / 24\n24 in all");
    tap("Pen");
    drag(&display(), {150, 200}, {180, 220});
    // Sub-screens count from 0 here, so "3" is the one labelled Screen 4. Its zoom is set before
    // it is first shown and must be applied then, with 0.456 rounded to 46%.
    app().getToolProxy("3")->switchTool(Tool::PEN, true);
    app().getToolProxy("3")->setZoomLevel(0.456);

    tap("Screen 4");
    turnDevice();
    EXPECT_EQ(shownImageId(), "1001-4-1");
    EXPECT_EQ(labelText("imageCounter"), "1 / 6\n6 in all");
    EXPECT_EQ(labelText("seriesDescrLabel"), libraryStudy(Exam::CT)->seriesLibrary[3]->description);
    EXPECT_EQ(labelText("zoomLabel"), "Zoom 46%");
    // The pen stroke belongs to the first sub-screen and must not follow to this one.
    EXPECT_TRUE(display().canvas()->layers().empty());

    send(ViewNotification::TOOLBAR_ENABLED, false);
    send(ViewNotification::SWITCH_IMAGE_INFORMATION_VISIBILITY);
    EXPECT_FALSE(findShown("Measure"));
    EXPECT_FALSE(shows("Alvarez", &panel()));
}

TEST(FrameController, RunsItsTasksAfterTheFramesHavePassed)
{
    ManualClock clock;
    FrameController controller(2);
    QString ran;
    const auto task = [](auto run) { return std::make_shared<std::function<void()>>(run); };
    const auto later = task([&] { ran += "later"; });
    controller.doOnNextFrame({later});
    // If this left the task queued, the text would end up with "later" twice.
    controller.removeAllTasks();
    // The null entry has to be passed over, and a task queued by a running task must have run by
    // the second frame.
    controller.doOnNextFrame({nullptr, task([&] { controller.doOnNextFrame({later}); })});
    clock.runFrame();
    EXPECT_EQ(ran, "");
    clock.runFrame();
    EXPECT_EQ(ran, "later");
}

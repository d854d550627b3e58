#include "core/model/core/AccessesModelProxy.h"
#include "core/model/core/SettingsProxy.h"
#include "objects/display/Canvas.h"
#include "objects/display/ReferenceLinesArea.h"
#include "platform/net/AmfPacket.h"
#include "platform/ui/Slider.h"
#include "records/display/Presets.h"
#include "services/cache/Cacher.h"
#include "standin/LibraryEndpoints.h"
#include "support/ViewerJourney.h"

using standin::Fault;

namespace {

// Faults, request lists and counts for rendering calls are keyed by this name, which keeps the
// image streams out of the counts.
const QString BROKER = "messagebroker";

class Tools : public DeviceJourney {
protected:
    Tools()
    {
        start();
        signIn();
    }

    /// One of the CT's series, alone on the screen.
    static SeriesPtr openAlone(int position)
    {
        // Positions count from zero but the ids on screen count from one: position 3 shows images
        // such as 1001-4-1. The 1x1 split leaves panel 0 as the one that display() and the
        // returned series refer to.
        viewSeries(Exam::CT, position);
        splitScreen("imageSplit", "S1x1");
        return app().dicomLibrary()->getSelectedSeries("0");
    }

    static void choose(const QString& tool, const QString& preset)
    {
        tap(tool);
        // The search is limited to the widget that holds the flips, because a short label such as
        // 0 or 90 could match text elsewhere on the screen. Waiting for the flip also makes sure
        // that the presets are open before the tap.
        tap(preset, waitFor<QWidget>("Flip Vertically")->parentWidget());
    }

    static void chooseWindow(const QString& preset)
    {
        tap("Window Presets");
        tap(preset);
        tap(&display(), {2, 2});
    }

    // Lists image numbers in the order in which their calls reached the server. An id has the form
    // 1001-4-3, and taking the fields from the third one on leaves 3. An unreadable packet fails
    // the test but is skipped, so the list can be shorter than the number of requests.
    QStringList renderedIds() const
    {
        QStringList ids;
        for (const auto& request : server.requests(BROKER)) {
            const auto messages = readAmfPacket(request.body);
            if (!messages || messages->empty()) {
                ADD_FAILURE() << "The client sent an unreadable call.";
                continue;
            }
            ids << messages->front().body[0]["body"][0].toString().section('-', 2);
        }
        return ids;
    }

    static QImage shot() { return display().grab().toImage(); }

    /// Outside the body and in line with the marker, nothing but the marker is bright.
    static bool isBrightAt(QPoint point) { return qGray(shot().pixel(point)) > 200; }
};
ON_PHONE_AND_TABLET(Tools);

// Runs on the tablet alone, since its tests address panels 1 to 3 as well as panel 0.
class TabletTools : public Tools {};
INSTANTIATE_TEST_SUITE_P(, TabletTools, testing::Values(TABLET), testing::PrintToStringParamName());

/// A re-rendering queue of its own, over copies of the stand-in's images, which the panels do not
/// know of.
class Rendering : public Tools {
protected:
    Rendering()
    {
        viewSeries(Exam::CT, 3);
        // Copies are used because rendering writes window values into an image, and the panels
        // still hold the originals.
        for (const ImagePtr& original : libraryStudy(Exam::CT)->seriesLibrary.at(3)->imageLibrary)
            images.push_back(copyOf(original));
        foreign = copyOf(libraryStudy(Exam::CT)->seriesLibrary.at(0)->imageLibrary.at(0));
        const AccessesModelProxy* accesses = app().getAccessesProxy();
        cacher = std::make_unique<Cacher>(
            CacherOptions{{accesses->amfSource(), accesses->amfDestination(),
                           accesses->amfEndpoint(), accesses->amfChannelId(),
                           accesses->amfChannelURI()},
                          SaveImageOptions(WindowLevelPresets::fixedWindows())},
            series);
    }

    static ImagePtr copyOf(const ImagePtr& original)
    {
        auto copy = std::make_shared<ImageInfo>();
        ImageInfo::copyImageInfo(original, copy);
        return copy;
    }

    // The length of the loaded list picks the next image, so images come in library order without
    // gaps. The queue is told after each single append, as if they came off a stream one by one.
    // Asking for more than the series holds makes at() throw.
    void arrive(int count)
    {
        while (count-- > 0) {
            series->loadedImagesInfoList->append(images.at(series->loadedImagesInfoList->size()));
            cacher->updateImageList();
        }
    }

    /// The images asked for since the last call.
    QString asked()
    {
        // isCached is true while rendering runs and false once it has ended, so the wait returns
        // at once when nothing was queued. Forgetting the requests afterwards is what limits the
        // next call to newer ones.
        waitUntil([this] { return !series->isCached; }, "the end of the rendering");
        const QStringList ids = renderedIds();
        server.forgetRequests();
        return ids.join(' ');
    }

    // Starts empty and is shared with the cacher, which reports through it: isCached, cached and
    // cacheSize are read from here.
    const SeriesPtr series = std::make_shared<SeriesInfo>();
    std::vector<ImagePtr> images;
    // Comes from another series, so it can be set as the shown image without ever being found in
    // the list.
    ImagePtr foreign;
    std::unique_ptr<Cacher> cacher;
};
ON_TABLET(Rendering);

} // namespace

TEST_P(Tools, APresetShowsAtOnceAndTheServersPicturesFollow)
{
    const SeriesPtr series = openAlone(3);
    tap("Next image");
    tap("Next image");
    const QImage before = shot();
    // Holding the first answer leaves time to grab the preview: whatever differs from the earlier
    // shot was then painted without a picture from the server.
    server.next(BROKER, Fault::hold());
    tap("Window Presets");
    tap("Lung");
    checkPictures("viewer-window-presets");
    tap(&display(), {2, 2});
    EXPECT_TRUE(shows("Window:  width=1300;  level=-650"));
    const QImage preview = shot();
    EXPECT_NE(preview, before);

    WAIT_FOR(server.count(BROKER) == 1);
    server.release();
    WAIT_FOR(!series->isCached);
    // The third image is on screen after two steps, so the queue runs from 3 to the end and then
    // wraps round to 1 and 2.
    EXPECT_EQ(renderedIds().join(' '), "3 4 5 6 1 2");
    EXPECT_NE(shot(), preview);
    checkPictures("viewer-lung");

    // Both window changes after this point have to be served from what is already there: the
    // default picture comes back pixel for pixel, and the second choice of Lung makes no call at
    // all.
    server.forgetRequests();
    chooseWindow("Default");
    EXPECT_EQ(shot(), before);
    chooseWindow("Lung");
    EXPECT_EQ(display().image()->currentWindowWidth, 1300);
    EXPECT_FALSE(series->isCached);
    EXPECT_EQ(server.count(BROKER), 0);
}

TEST_P(Tools, ImagesThatArriveDuringTheRenderingJoinItAfterTheShownOneInSeriesOrder)
{
    const StudyPtr ct = libraryStudy(Exam::CT);
    const SeriesPtr series = ct->seriesLibrary.at(3);
    const QString stream = "study/images/" + series->id;
    auto records = standin::imageRecords(*server.world(), series->id);
    // records() hands out the next record at each call, so the three sizes add up to the length of
    // the first three images. The stream stops exactly there, with the fourth still to come.
    const qsizetype firstThree = records()->size() + records()->size() + records()->size();
    server.next(stream, Fault::holdAfter(firstThree));
    send(ViewNotification::VIEW_SERIES, series);
    WAIT_FOR(series->loadedImagesInfoList->size() == 3);
    waitFor<ImagePanel>();
    splitScreen("imageSplit", "S1x1");
    tap("Next image");
    tap("Next image");
    ASSERT_EQ(shownImageId(), series->id + "-3");

    // Each answer waits for its own release.
    server.always(BROKER, Fault::hold());
    chooseWindow("Lung");
    WAIT_FOR(server.count(BROKER) == 1);
    server.release(BROKER);
    // The second call has to be out before the stream goes on. The queue was 3 1 2, and 3 and 1
    // are already asked for; images 4 to 6 then join behind the shown one but ahead of 2, which
    // gives 3 1 4 5 6 2.
    WAIT_FOR(server.count(BROKER) == 2);
    server.release(stream);
    WAIT_FOR(series->status.get() == Status::COMPLETE);
    checkPictures("viewer-streamed-while-rendering");
    // One answer is released per round. The round ends with the next call or with the end of the
    // rendering; without the second condition the last answer would be waited on forever, as no
    // call follows it.
    while (series->isCached) {
        const int asked = server.count(BROKER);
        server.release(BROKER);
        WAIT_FOR(server.count(BROKER) > asked || !series->isCached);
    }
    EXPECT_EQ(renderedIds().join(' '), QString("3 1 4 5 6 2"));
    EXPECT_EQ(series->cached, 6);
    EXPECT_EQ(series->cacheSize, 6);
    EXPECT_TRUE(
        std::ranges::all_of(series->loadedImagesInfoList->items(), [](const ImagePtr& image) {
            return image->currentWindowWidth == 1300 && !image->wlUpdating;
        }));
}

TEST_P(Rendering, ImagesJoinOnlyAQueueThatHoldsTheShownImage)
{
    arrive(3);
    cacher->updateSelectedImage(images[1]);
    cacher->updateWL({1300, -650}, false);
    EXPECT_EQ(asked(), QString("2 3 1"));
    // The queue has already run dry here, so the late image is asked for alone and the three
    // finished ones are not repeated.
    arrive(1);
    EXPECT_EQ(asked(), QString("4"));

    // The queue stays as it was while the shown image is none of the series'.
    cacher->updateSelectedImage(nullptr);
    cacher->updateWL({2000, 480}, false);
    // With no shown image the old order is kept: it still begins at 2, with 4 in its place after
    // 3.
    EXPECT_EQ(asked(), QString("2 3 4 1"));
    EXPECT_EQ(series->cached, 4);
    cacher->updateSelectedImage(foreign);
    arrive(1);
    EXPECT_FALSE(series->isCached);
    // The fifth image is in the list but was not queued, so the size stays at 4.
    EXPECT_EQ(series->cacheSize, 4);

    // A shown image that needs nothing leaves the queue alone until the next arrival.
    cacher->updateSelectedImage(images[0]);
    EXPECT_FALSE(series->isCached);
    arrive(1);
    // Image 6 brings along image 5, which had been left out while the foreign image was shown.
    EXPECT_EQ(asked(), QString("5 6"));
    EXPECT_EQ(series->cached, 6);
    EXPECT_EQ(series->cacheSize, 6);
}

TEST_P(Tools, AWindowDragIsRenderedOnceAtItsEnd)
{
    const SeriesPtr series = openAlone(2);
    Finger finger(&display(), {100, 100}, Input::Touch);
    finger.moveBy({31, 0});
    for (int step = 0; step < 3; ++step) {
        advance(20);
        finger.moveBy({10, 0});
    }
    // The level is three above the 50 that the two taps bring back below, one for each of the
    // three short moves.
    EXPECT_TRUE(shows("Window:  width=520;  level=53"));
    // The new window is already on screen while the finger is down, yet no rendering has begun;
    // lifting the finger starts it for all ten images.
    EXPECT_FALSE(series->isCached);
    finger.lift();
    WAIT_FOR(series->cached == 10);

    tap("Zoom in");
    tap(&display());
    tap(&display());
    EXPECT_TRUE(shows("Window:  width=520;  level=50"));
    // A zoom of -1 means that no zoom has been chosen, so the two taps also undo the Zoom in.
    EXPECT_EQ(display().zoom(), -1);
}

TEST_P(Tools, WhenRenderingFailsThePreviewStaysAndCineStillRuns)
{
    const SeriesPtr series = openAlone(3);
    // The faults are used up in this order: a server error, an unreadable answer and one that
    // never comes. The wait for a third call below shows that the first two do not stop the queue.
    server.next(BROKER, Fault::status(500));
    server.next(BROKER, Fault::answer("junk"));
    server.next(BROKER, Fault::hold());
    chooseWindow("Bone");
    tap("Cine");
    WAIT_FOR(server.count(BROKER) == 3);
    // The two steps add up to 60,010 ms and so straddle one minute. Just before it cine still
    // stands on the first image; just after it the held call is given up, the rendering ends and
    // cine moves on.
    advance(59'950);
    EXPECT_EQ(shownImageId(), "1001-4-1");
    advance(60);
    WAIT_FOR(!series->isCached);
    const QString waitedOn = shownImageId();
    advance(200);
    EXPECT_NE(shownImageId(), waitedOn);
    EXPECT_FALSE(series->isCached);
    EXPECT_TRUE(shows("width=2000"));

    tap("Cine");
    tap("Next image");
    // No faults are left by now, so stepping to another image gets the pictures that failed before
    // and the count reaches six.
    WAIT_FOR(series->cached == 6);
}

TEST_P(Tools, SigningOutEndsTheRenderingAndForgetsTheLine)
{
    const SeriesPtr series = openAlone(3);
    // This answer is not released, so the rendering can only end through leaving the viewer and
    // signing out.
    server.next(BROKER, Fault::hold());
    chooseWindow("Brain");
    tap("Measure");
    measureRod(server);
    WAIT_FOR(server.count(BROKER) == 1);
    send(ViewNotification::POP_TO_MENU);
    signOut();
    EXPECT_FALSE(series->isCached);
    EXPECT_FALSE(app().getToolProxy()->rulerInfo());
    EXPECT_FALSE(app().getToolProxy()->isOn(Tool::MEASURE));
}

TEST_P(Tools, TheRodMeasuresItsTrueLength)
{
    for (const int position : {0, 3}) {
        openAlone(position);
        tap("Measure");
        for (const QString angle : {"90", "180", "-90", "0"}) {
            choose("Rotate Presets", angle);
            // Changes the scale before each measurement, so that the length is checked at several
            // zooms as well as at several angles.
            tap("Zoom out");
            measureRod(server);
            // Each end is placed to the nearest screen pixel.
            const standin::Slice slice = shownSlice(server);
            // Rounding moves an end by at most half a pixel on each axis, about 0.71 pixels in
            // all, and two ends by 1.41, which 1.5 covers. Dividing by the zoom turns screen
            // pixels into image pixels, and the larger spacing turns those into length.
            EXPECT_NEAR(measuredLength(), standin::Phantom::ROD_LENGTH,
                        1.5 * std::max(slice.xSpacing, slice.ySpacing) /
                            display().transform().zoom);
        }
        const double length = measuredLength();
        tap("Zoom in");
        tap("Reset");
        checkPictures("viewer-measure");
        // Compared exactly: zooming and resetting may move the line on screen but must not change
        // its length.
        EXPECT_EQ(measuredLength(), length);
        send(ViewNotification::POP_VIEW);
    }

    viewStudy(Exam::US);
    tap("Measure");
    drag(&display(), display().rect().center(), display().rect().center() + QPoint(40, 0));
    EXPECT_TRUE(shows("Resolution is not defined"));
}

TEST_P(Tools, TheLetterLStandsOnTheSideOfTheLeftMarker)
{
    openAlone(0);
    const QPointF marker = *standin::Phantom::leftMarker(shownSlice(server));
    // The centre of the slice in image pixels. The marker's offset from it is scaled to screen
    // pixels below, so it can be laid out towards whichever edge is being checked.
    const QPointF middle(256, 256);
    const double reach = (marker.x() - middle.x()) * display().transform().zoom;
    const double aside = (marker.y() - middle.y()) * display().transform().zoom;
    const std::pair<QString, QPointF> edges[] = {{"rightLetters", {1, 0}},
                                                 {"bottomLetters", {0, 1}},
                                                 {"leftLetters", {-1, 0}},
                                                 {"topLetters", {0, -1}}};

    // Each flip is chosen twice, so the rounds pass through horizontal, both, vertical and none.
    // With four angles this makes 16 orientations, each checked at four edges.
    for (const QString flip :
         {"Flip Horizontally", "Flip Vertically", "Flip Horizontally", "Flip Vertically"}) {
        choose("Rotate Presets", flip);
        for (const QString angle : {"90", "180", "-90", "0"}) {
            choose("Rotate Presets", angle);
            for (const auto& [edge, outward] : edges) {
                // The sideways offset at right angles to the edge's direction: for the right edge
                // it is (0, aside), for the bottom edge (aside, 0). Both signs are tried because a
                // flip can put the marker on either side of the axis.
                const QPointF along(outward.y() * aside, outward.x() * aside);
                const QPointF there = display().transform().center() + outward * reach;
                const bool painted =
                    isBrightAt((there + along).toPoint()) || isBrightAt((there - along).toPoint());
                // Comparing the two truths also catches an L at an edge where no marker is
                // painted.
                EXPECT_EQ(labelText(edge) == "L", painted) << flip << ' ' << angle << ' ' << edge;
            }
        }
    }
}

TEST_P(Tools, ThePenDrawsInTheChosenColourUntilCleared)
{
    openAlone(3);
    tap("Pen");
    const QPoint middle = display().rect().center();
    drag(&display(), middle, middle + QPoint(40, 0));
    tap("Pen color");
    checkPictures("viewer-pen-color");
    tap("Green");
    drag(&display(), middle + QPoint(0, 20), middle + QPoint(40, 20));
    checkPictures("viewer-pen");
    // The first stroke is still yellow after green was chosen, so a new colour applies only to
    // later strokes. Both samples lie halfway along their 40-pixel lines.
    EXPECT_EQ(shot().pixel(middle + QPoint(20, 0)), 0xFFFFFF00);
    EXPECT_EQ(shot().pixel(middle + QPoint(20, 20)), 0xFF00FF00);
    tap("Pen color");
    tap("Clear");
    EXPECT_TRUE(display().canvas()->layers().empty());

    send(ViewNotification::POP_VIEW);
    // The colour outlives both Clear and leaving the view, and the setting holds it without the
    // alpha byte seen in the pixels.
    EXPECT_EQ(app().getSettingsProxy()->penColor(), 0x00FF00U);
}

TEST_P(Tools, CinePlaysTenImagesASecondWrapsAndFollowsTheSlider)
{
    openAlone(0);
    tap("Cine");
    advance(1000);
    EXPECT_EQ(shownImageId(), "1001-1-11");
    advance(1500);
    // Fifteen steps on from 11 would be 26; the series has 24 images, so play wraps round to 2.
    EXPECT_EQ(shownImageId(), "1001-1-2");
    checkPictures("viewer-cine");

    auto* speed = waitFor<Slider>();
    tap(speed, speed->positionOf(40));
    advance(500);
    // Ten images in half a second, where ten took a whole second before the slider was moved.
    EXPECT_EQ(shownImageId(), "1001-1-12");
    tap("Cine");
    advance(1000);
    EXPECT_EQ(shownImageId(), "1001-1-12");
    EXPECT_TRUE(shows("Slide to roll images"));
}

TEST_P(TabletTools, TheOtherPanelsShowWhereTheActiveSeriesCutsThem)
{
    viewStudy(Exam::CT);
    EXPECT_FALSE(display(0).referenceLines());
    // A reference rather than a copy, so later reads follow each step through the slices. It must
    // not be read once the tool is switched off at the end.
    const ReferenceLinesArea& lines = display(1).referenceLines()->area();
    const auto heightOf = [](const ReferenceLinesArea::Slot& slot) {
        return slot.value().intersection.value().y1();
    };
    EXPECT_EQ(heightOf(lines.middleSliceRL()), heightOf(lines.firstSliceRL()));
    for (int step = 0; step < 12; ++step)
        tap("Next image");
    const double first = heightOf(lines.firstSliceRL());
    // Twelve steps into 24 slices cover 12 of the 23 gaps. With the first line at 100 and the last
    // at 330 the middle one belongs at 220.
    EXPECT_NEAR(heightOf(lines.middleSliceRL()),
                first + (heightOf(lines.lastSliceRL()) - first) * 12 / 23, 1.5);

    // The solid line lies at the axial slice's height in the body.
    const standin::Slice coronal = shownSlice(server, 1);
    // The third part of the position is the height of the coronal slice's top row. With a top at
    // 50, an axial slice at 20 and a spacing of 2 the line falls on row 15; the half added below
    // aims at the middle of that row.
    const double row =
        (coronal.position().section('/', 2).toDouble() - shownSlice(server).location) /
        coronal.ySpacing;
    const QImage painted = display(1).grab().toImage();
    const QPoint onLine = onDisplay({30, row + 0.5}, 1);
    // One row above or below is accepted, as rounding to screen pixels can shift the line.
    EXPECT_TRUE(std::ranges::any_of(QList{-1, 0, 1}, [&](int dy) {
        return painted.pixel(onLine + QPoint(0, dy)) == 0xFFFFFFFF;
    }));
    checkPictures("viewer-reference-lines");

    send(SelectNotification::SELECT_SERIES,
         {Exam::MR, libraryStudy(Exam::MR)->seriesLibrary[1]->id, {}, "2"});
    send(DataNotification::LOAD_IMAGES, {Exam::MR, libraryStudy(Exam::MR)->seriesLibrary[1]->id});
    WAIT_FOR(display(2).hasPicture());
    // The panel keeps its reference lines object, but a series of the MR study gets no line from
    // the active CT.
    EXPECT_FALSE(display(2).referenceLines()->area().middleSliceRL());
    tap("Reference lines");
    EXPECT_FALSE(display(1).referenceLines());
}

TEST_P(TabletTools, AMeasurementStaysWithItsPanelAndItsLength)
{
    viewStudy(Exam::CT);
    tap("Measure");
    tap(&display(3));
    tap("Measure");
    // The line is drawn in panel 0 although panel 3 was tapped last, and it counts for panel 0
    // alone: panel 3 reads 0, which stands for no line.
    measureRod(server, 0);
    EXPECT_NEAR(measuredLength(0), 100, 2.5);
    EXPECT_EQ(measuredLength(3), 0);

    splitScreen("imageSplit", "S2x2");
    tap("Previous image");
    tap("Previous image");
    tap("Measure");
    EXPECT_TRUE(app().getToolProxy()->isOn(Tool::MEASURE));
    tap("Zoom out");
    measureRod(server, 1);
    const double length = measuredLength(1);
    tap("Zoom in");
    // With one series split over four images, panel 0 reports exactly the length drawn in panel 1,
    // and zooming in leaves both unchanged.
    EXPECT_EQ(measuredLength(0), length);
    EXPECT_EQ(measuredLength(1), length);
}

/*
 * Drives a real image display on a stage of 800 by 800 with simulated fingers, mouse and clock,
 * and judges it by the pixels it paints and the events it sends. The fixture listens on the stage
 * and turns the events into short words, which takeEvents() joins and clears, so an expectation
 * covers what happened since the last call. Pictures are plain greys, which makes a change of
 * window or filter readable from a single pixel. Time moves only when a test advances the clock,
 * so holds and double taps do not depend on the machine's speed.
 */
#include "objects/display/Canvas.h"
#include "objects/display/ImageDispalyEvent.h"
#include "objects/display/UserCursorManager.h"
#include "objects/ruler/RulerArea.h"
#include "platform/device/Runtime.h"
#include "platform/ui/Stage.h"
#include "records/conference/UserNetInfo.h"
#include "support/ViewerJourney.h"

#include <QBuffer>

using namespace ImageDispalyEvent;

namespace {

QByteArray png(QSize size, int grey)
{
    QImage picture(size, QImage::Format_Grayscale8);
    picture.fill(QColor(grey, grey, grey));
    QBuffer bytes;
    picture.save(&bytes, "PNG");
    return bytes.data();
}

ImagePtr imageOf(const QByteArray& bytes, double spacing = 0.5)
{
    auto image = std::make_shared<ImageInfo>();
    image->setDefaultImage(bytes, 400, 40);
    image->xSpacing = image->ySpacing = spacing;
    image->imageOrientation = "1/0/0/0/1/0";
    return image;
}

/// A picture of 600 pixels at zoom 1, whose corner lies at (100, 100).
class Display : public testing::Test {
protected:
    // Recording starts after the first image has settled, so events from setting up do not appear
    // in a test's first takeEvents().
    Display()
    {
        stage.setContent(view);
        stage.show();
        view->setImage(imageOf(png({600, 600}, 100)));
        settle();
        record(NEXT_TOOL_VALUE, "+");
        record(PREVIOUS_TOOL_VALUE, "-");
        record(NEXT_ZOOM_VALUE, "in");
        record(PREV_ZOOM_VALUE, "out");
        record(SYNC_IMAGE_POSITION, "panned");
        record(DOUBLE_TAP, "double");
        record(END_OF_SIMPLE_INTERACTION, "end");
        record(RulerEvent::COMPLETE, "measured");
        record(SYNC_MEASURE_ENABLED, "no ruler");
        record(SYNC_CANVAS_SHOWN, "no canvas");
    }

    template <class Data>
    void record(Event<Data> event, const QString& name)
    {
        addEventListener(&stage, event, &stage, [this, name](const Data&, const QString& info) {
            // The info text is appended to the word, which is how a tool step along an axis reads
            // as +x or -y.
            _events << name + info;
        });
    }

    QString takeEvents() { return std::exchange(_events, {}).join(' '); }
    // The mask drops the alpha byte, so colours compare as plain RGB values.
    QRgb colorAt(QPoint point) const { return view->grab().toImage().pixel(point) & 0xFFFFFF; }
    int grey() const { return qGray(colorAt({400, 350})); }

    // The clock and the runtime are declared before the stage, so they are built first and outlive
    // it.
    ManualClock clock;
    Runtime runtime;
    Stage stage{{800, 800}};
    ImageDisplay* view = new ImageDisplay;

private:
    QStringList _events;
};

} // namespace

TEST_F(Display, WindowsThePictureAloneAndThenInvertsIt)
{
    view->setCanvasShown(true);
    drag(view, {200, 200}, {300, 200});
    view->updateCurrentWindowLevel(400, 140);
    // The preview for a centre raised by 100 shifts the greys by -65: 100 becomes 35, and
    // inverting gives 255 - 35 = 220. The red stroke keeps its colour through both.
    EXPECT_EQ(grey(), 35);
    view->setFilters({ToolsProxyBase::INVERT_MATRIX});
    EXPECT_EQ(grey(), 220);
    EXPECT_EQ(colorAt({250, 200}), 0xFF0000U);

    view->setFilters({});
    view->image()->updateImage(png({600, 600}, 50), 400, 140);
    // The new picture is already rendered for 400 and 140, so the preview must be dropped. Applied
    // again, it would turn 50 into 0.
    EXPECT_EQ(grey(), 50);
}

TEST_F(Display, NeverLeavesTheLastPictureUnderAnImageItCannotShow)
{
    QByteArray absurd = png({1, 1}, 100);
    // Overwrites the width and height in the PNG header with 60000 each, so the file claims a size
    // far beyond its data.
    absurd.replace(16, 8, QByteArray::fromHex("0000ea600000ea60"));
    for (const QByteArray& bytes : {QByteArray(), QByteArray("<svg/>"), absurd}) {
        // A good picture goes first each time; otherwise black could simply mean that nothing had
        // been drawn yet.
        view->setImage(imageOf(png({600, 600}, 100)));
        view->setImage(imageOf(bytes));
        EXPECT_EQ(grey(), 0);
    }
    view->setRulerShown(true);
    view->setCanvasShown(true);
    EXPECT_EQ(takeEvents(), "no ruler no canvas");
}

TEST_F(Display, KeepsAFineLineInSightWhenShrinkingALargePicture)
{
    QImage picture(4000, 4000, QImage::Format_RGB32);
    picture.fill(Qt::black);
    for (int y = 0; y < picture.height(); ++y)
        picture.setPixel(2000, y, 0xFFFFFFFF);
    QBuffer bytes;
    picture.save(&bytes, "PNG", 100);
    view->setImage(imageOf(bytes.data()));
    // At a zoom of 800 / 4000 the white column covers a fifth of screen column 400, where grey()
    // reads. Averaging leaves it at about 51, while picking single pixels could lose it.
    EXPECT_GT(grey(), 20);
}

TEST_F(Display, StepsOnceForEachMovePastTheThresholds)
{
    for (const Input input : {Input::Mouse, Input::Touch}) {
        Finger finger(view, {400, 400}, input);
        // A drag starts past 30 pixels, and a step then needs 8 more. The 31 pixels start it and
        // the next 7 are too few.
        finger.moveBy({30, 0}).moveBy({1, 0}).moveBy({7, 0});
        EXPECT_EQ(takeEvents(), "");
        clock.advance(400);
        // The wait does not turn a drag already under way into a pan. One more pixel makes 8
        // across, and 10 down is enough too. The move of -50 still gives a single step.
        finger.moveBy({1, 10}).moveBy({-50, -8}).lift();
        EXPECT_EQ(takeEvents(), "+x +y -x -y end");
    }
    Finger(view, {400, 400}, Input::Mouse, Qt::ControlModifier)
        .moveBy({31, 0})
        .moveBy({8, 8})
        .lift();
    // With Control held, the horizontal steps zoom and the vertical ones still change the tool
    // value.
    EXPECT_EQ(takeEvents(), "in +y end");
}

TEST_F(Display, PansWithTheFingerAfterAHoldAtAnyRotation)
{
    view->setImageRotation(90);
    for (const Input input : {Input::Mouse, Input::Touch}) {
        // Without this the second input would add its pan to the first one's.
        view->resetPosition();
        Finger finger(view, {400, 400}, input);
        clock.advance(400);
        finger.moveBy({60, 20}, 2).lift();
        EXPECT_EQ(takeEvents(), "panned end");
        // The centre is kept along the picture's own axes: at a quarter turn, (60, 20) on the
        // screen is (20, -60) there. The pan is reported once, although the move came in two
        // parts.
        EXPECT_EQ(view->imageCenterPosition(), QPointF(20, -60));
        EXPECT_EQ(view->transform().fromPicture().map(QPointF(300, 300)), QPointF(460, 420));
    }
}

TEST_F(Display, ReportsDoubleTapsOnThePictureAndPinches)
{
    for (const QPoint at : {QPoint(400, 400), QPoint(400, 400), QPoint(50, 50)})
        Finger(view, at, Input::Touch).lift();
    // The second tap makes the pair. The third lies outside the picture, which begins at 100, and
    // counts as a plain tap.
    EXPECT_EQ(takeEvents(), "end end double end");
    clock.advance(300);
    tap(view);
    pinch(view, 100, 140, 2);
    pinch(view, 140, 100);
    EXPECT_EQ(takeEvents(), "end in in end out end");

    view->setRestrictedMode(true);
    view->setRulerShown(true);
    tap(view);
    pinch(view, 100, 140);
    EXPECT_EQ(takeEvents(), "");
}

TEST_F(Display, OnIosAPinchShutsOutTheWindowDrag)
{
    runtime.version = "IOS 1";
    pinch(view, 100, 400, 3);
    // The fingers travel well past the drag threshold, yet no tool step appears among the zoom
    // steps.
    EXPECT_EQ(takeEvents(), "in in in end");
}

TEST_F(Display, MeasuresWithTheSpacingOfEachImageAtEveryZoom)
{
    const auto text = [] { return labelText("distanceLabel"); };
    view->setRulerShown(true);
    EXPECT_EQ(text(), "Distance: 0 (mm)");
    // The ruler stops at (130, 140), because x = 90 is off the picture and ends the measurement;
    // the move to (300, 300) no longer counts. Its 30 by 40 pixels make 50, or 25 mm at 0.5.
    Finger(view, {100, 100}).moveTo({130, 140}).moveTo({90, 140}).moveTo({300, 300}).lift();
    EXPECT_EQ(takeEvents(), "measured");
    EXPECT_EQ(text(), "Distance: 25 (mm)");

    const RulerInfo drawn = view->ruler()->getInfo();
    view->setZoom(2);
    EXPECT_EQ(view->ruler()->getInfo().endPoint, QPointF(60, 80));
    view->setRulerInfo(std::nullopt);
    view->setRulerInfo(drawn);
    // The info taken at zoom 1 keeps its length when put back at zoom 2. One built from two points
    // alone is read at the current zoom: 49 / 2 * 0.5 = 12.25, shown as 12.3.
    EXPECT_EQ(text(), "Distance: 25 (mm)");
    view->setRulerInfo(RulerInfo{QPointF(), QPointF(49, 0)});
    EXPECT_EQ(text(), "Distance: 12.3 (mm)");

    view->setImage(imageOf(png({600, 600}, 1), 2));
    EXPECT_EQ(text(), "Distance: 49 (mm)");
    view->setImage(imageOf(png({600, 600}, 1), NAN));
    EXPECT_EQ(text(), "Resolution is not defined");
    EXPECT_EQ(takeEvents(), "");
}

TEST_F(Display, KeepsStrokesOnTheirPixelsAndInTheirColour)
{
    view->setCanvasShown(true);
    drag(view, {300, 300}, {350, 300});
    view->setZoom(2);
    view->setLineColor(0x00FF00);
    drag(view, {500, 500}, {600, 500});
    // The stroke was drawn from (200, 200) to (250, 200) on the picture. At zoom 2 around the
    // centre that runs from (200, 200) to (300, 200) on the screen.
    EXPECT_EQ(colorAt({250, 200}), 0xFF0000U);
    view->setZoom(1);
    EXPECT_GT(qGreen(colorAt({475, 450})), 150);
    drag(view, {300, 320}, {350, 320});
    // Three strokes in two colours: the last one joins the layer of the earlier green one.
    EXPECT_EQ(view->canvas()->layers().size(), 2U);
    view->clearCanvas();
    EXPECT_EQ(colorAt({325, 300}), 0x646464U);
    EXPECT_EQ(takeEvents(), "");
}

TEST_F(Display, ShowsThePointersOfParticipantsAndReportsItsOwn)
{
    const auto guest = std::make_shared<UserNetInfo>();
    const auto participants = makeCollection<UserNetPtr>({guest});
    view->setCursorsEnabled(true);
    view->userCursorManager()->setUserList(participants);
    // The guest is filled in after the list was handed over, so the display has to follow changes
    // to the record itself.
    guest->userName = "okafor";
    guest->userType = UserType::SUPER_USER;
    guest->cx = -30;
    EXPECT_FALSE(shows("okafor"));
    guest->cursorEnabled = true;
    EXPECT_TRUE(shows("okafor"));
    // Pointer positions are offsets from the centre: 400 - 30 = 370.
    EXPECT_EQ(findShown<Cursor>()->pos(), QPoint(370, 400));
    participants->clear();
    EXPECT_FALSE(findShown<Cursor>());

    QList<QPointF> reported;
    addEventListener(&stage, CursorEvent::POSITION_CHANGE, &stage,
                     [&](QPointF at) { reported << at; });
    drag(view, {400, 400}, {405, 400}, 1);
    view->userCursorManager()->setCursorEnabled(true);
    Finger(view, {405, 400}).moveTo({410, 380}).lift();
    // value() gives a default point when the list is empty, so a missing report fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(reported.value(reported.size() - 1), QPointF(10, -20));
    EXPECT_FALSE(reported.isEmpty() || reported.size() > 2);
}

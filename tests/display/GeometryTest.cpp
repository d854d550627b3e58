/*
 * Checks the arithmetic behind the image display with plain numbers and no screen: orientation
 * letters, reference lines between slices, window previews and presets, zoom to fit, and scale
 * bars. Small helpers feed a controller its inputs and turn its answer into text or an optional
 * line, so that most cases are rows of input and expected output. The scale bar is the one part
 * that depends on time, because it redraws on the next frame of a manual clock.
 */
#include "objects/display/DisplayRuler.h"
#include "objects/display/ImageTransform.h"
#include "platform/base/Clock.h"
#include "records/display/Presets.h"
#include "services/cache/WLService.h"
#include "services/geom/IOController.h"
#include "services/geom/RLController.h"
#include "support/Wait.h"

namespace {

/// Right, bottom, left and top.
QString lettersOf(const QString& orientation, int rotation = 0, Flip flip = {})
{
    // A new controller for each call, so no rotation or flip carries over from the case before.
    IOController controller;
    controller.setImageOrientationString(orientation);
    controller.setTransform(std::make_shared<IOCTransform>(rotation, flip));
    const auto position = controller.patientPosition();
    if (!position)
        return "none";
    QStringList edges;
    for (const auto& edge : {position->right, position->bottom, position->left, position->top})
        edges << PatientPosition::getPositionString(edge);
    return edges.join(' ');
}

// A square slice of 200 by 200 pixels at 1 mm unless told otherwise. The frame of reference is
// left unset, so two such slices agree on it and can be projected onto each other.
RLCImageInfo slice(const QString& position, const QString& orientation, int columns = 200,
                   int rows = 200)
{
    return {.imageOrientation = orientation,
            .imagePosition = position,
            .rows = rows,
            .columns = columns,
            .xSpacing = 1,
            .ySpacing = 1};
}

std::optional<QLineF> lineOf(const RLCImageInfo& source, const RLCImageInfo& destination)
{
    RLController controller;
    controller.setSourceImageData(source);
    controller.setDestinationImageData(destination);
    // No projection and a projection without an intersection both come out as an empty optional,
    // so the callers have one way of asking whether there is a line.
    return controller.referenceLines().value_or(RLProjection()).intersection;
}

const QString AXIAL = "1/0/0/0/1/0";
const QString CORONAL = "1/0/0/0/0/-1";

} // namespace

TEST(OrientationLetters, NameTheStrongestDirectionsFirst)
{
    // In the third case x and y tie at 0.6 and keep their order, giving LAH. The fifth puts the
    // cut-off between 0.0001, which is dropped, and 0.00011, which adds a letter; its seventh
    // number is ignored. An unreadable component blanks just its own direction, leaving right and
    // left empty, while five components give no position at all.
    const std::pair<QString, QString> cases[] = {{AXIAL, "L P R A"},
                                                 {"0/1/0/0/0/-1", "P F A H"},
                                                 {"0.6/-0.6/0.53/0.7071/0.7071/0", "LAH LP RPF RA"},
                                                 {"0.5/0.866/0/0/0/-1", "PL F AR H"},
                                                 {"1/0.0001/0/0.00011/1/0/7", "L PL R AR"},
                                                 {"1/x/0/0/1/0", " P  A"},
                                                 {"1/0/0/0/1", "none"}};
    for (const auto& [orientation, letters] : cases)
        EXPECT_EQ(lettersOf(orientation), letters) << orientation;
}

TEST(OrientationLetters, FlipFirstAndThenTurn)
{
    // Angles go to the nearest quarter turn with halves upward: 45 counts as 90, but -45 and -405
    // count as 0. The last case shows the order. Flipping first puts R on the right, and the
    // clockwise turn takes it to the bottom: A R P L. Turning first would give P L A R.
    const std::tuple<int, Flip, QString> cases[] = {
        {90, {}, "A L P R"},     {-90, {}, "P R A L"},    {45, {}, "A L P R"},
        {-45, {}, "L P R A"},    {-405, {}, "L P R A"},   {540, {}, "R A L P"},
        {0, {1, -1}, "L A R P"}, {90, {-1, 1}, "A R P L"}};
    for (const auto& [rotation, flip, letters] : cases)
        EXPECT_EQ(lettersOf(AXIAL, rotation, flip), letters) << rotation;
}

TEST(ReferenceLine, RunsWhereThePlanesCross)
{
    const RLCImageInfo axial = slice("-100/-100/50", AXIAL);
    // The line is in pixels of the destination, counted from 1. The axial slice spans x from -100
    // to 100, which is 50 to 250 mm from the coronal corner, and z = 50 lies 100 mm below its top,
    // hence 51, 251 and 101. The end passes the 200 columns, so the line is not clipped to the
    // destination.
    EXPECT_EQ(lineOf(axial, slice("-150/0/150", CORONAL)), QLineF(51, 101, 251, 101));
    EXPECT_EQ(lineOf(slice("0/0/0", AXIAL, 256, 192), slice("200/-50/100", "0/1/0/0/0/-1")),
              QLineF(51, 101, 243, 101));

    RLCImageInfo stretched = slice("-150/0/150", CORONAL);
    stretched.xSpacing = 2;
    stretched.ySpacing = 0.5;
    // The same distances divided by the new spacings: 50 / 2 + 1 = 26, 250 / 2 + 1 = 126 and 100 /
    // 0.5 + 1 = 201.
    EXPECT_EQ(lineOf(axial, stretched), QLineF(26, 201, 126, 201));

    // Through two corners, where two edges at a time give the same point.
    const auto diagonal = lineOf(axial, slice("-100/-100/150", "0.7071/0.7071/0/0/0/-1"));
    // The diagonal measures 282.84 mm, and 283.84 becomes 283: the fraction is dropped, not
    // rounded.
    EXPECT_EQ(diagonal, QLineF(1, 101, 283, 101));
}

TEST(ReferenceLine, IsAbsentWithoutSoundGeometry)
{
    const RLCImageInfo axial = slice("-100/-100/50", AXIAL);
    RLCImageInfo uncalibrated = slice("-150/0/150", CORONAL);
    uncalibrated.xSpacing = 0;
    // In turn: a plane tilted by only about 10 degrees from the axial one, a plane at y = 500
    // beyond the slice's edge at 100, a missing position, an unreadable one, and a spacing of
    // zero.
    for (const RLCImageInfo& other :
         {slice("0/0/50", "1/0/0/0/0.985/-0.17"), slice("-150/500/150", CORONAL),
          slice("", CORONAL), slice("x/0/0", CORONAL), uncalibrated})
        EXPECT_FALSE(lineOf(axial, other)) << other.imagePosition;
}

TEST(ReferenceLine, GoesWhenOnlyTheFrameOfReferenceChanges)
{
    RLController controller;
    RLCImageInfo coronal = slice("-150/0/150", CORONAL);
    controller.setSourceImageData(slice("-100/-100/50", AXIAL));
    controller.setDestinationImageData(coronal);
    ASSERT_TRUE(controller.referenceLines());
    coronal.frameOfReferenceUID = "1.2.3";
    // The geometry is the same as before, so a controller that compared positions alone would keep
    // the old line.
    controller.setDestinationImageData(coronal);
    EXPECT_FALSE(controller.referenceLines());
}

TEST(WindowPreview, ScalesAndShiftsTheRenderedPicture)
{
    // The scale is the rendered width less one over the wanted width less one. A wider window
    // lowers the contrast, and the offset of 64 keeps mid-grey about where it was.
    EXPECT_EQ(WLService::getWLFilter({400, 40}, {800, 40}), (ColorMatrix{399.0 / 799, 64}));
    EXPECT_EQ(WLService::getWLFilter({400, 40}, {400, 140}), (ColorMatrix{1, -65}));
    EXPECT_EQ(WLService::getWLFilter({400, 40}, {200, 40}), (ColorMatrix{399.0 / 199, -129}));
    // A width of 1 would divide by zero; 39900 is 399 / 0.01, so a small divisor takes its place.
    EXPECT_NEAR(WLService::getWLFilter({400, 40}, {1, 40}).scale, 39900, 1e-6);
}

TEST(WindowPresets, DeriveTheContrastRowsFromTheImage)
{
    WindowLevelPresets presets;
    presets.setOrigin({255, -5}, "default");
    const auto windowOf = [&](const char* name) {
        return presets.getObjectByName(name, "US")->window;
    };
    // The widths are 1.3, 0.5 and 0.2 times 255, with halves going up: 331.5 gives 332 and 127.5
    // gives 128.
    EXPECT_EQ(windowOf("Low contrast"), (WLVO{332, -5}));
    EXPECT_EQ(windowOf("Medium contrast"), (WLVO{128, -2}));
    EXPECT_EQ(windowOf("High contrast"), (WLVO{51, -3}));
    EXPECT_FALSE(presets.getObjectByName("Lung", "MR"));
}

TEST(Fit, EnlargesOnlySmallPicturesAndOnlySoFar)
{
    // The limit caps enlargement: 512 / 256 = 2. With a limit of 1024 the display's height
    // decides, 800 / 256 = 3.125. A picture already past the limit stays at 1 although there is
    // room, and one too large shrinks to its tighter side, 1000 / 2000.
    const std::tuple<QSizeF, int, double> cases[] = {{{256, 256}, 512, 2},
                                                     {{256, 256}, 1024, 3.125},
                                                     {{600, 600}, 512, 1},
                                                     {{2000, 1000}, 512, 0.5}};
    for (const auto& [picture, limit, zoom] : cases)
        EXPECT_EQ((ImageTransform{{1000, 800}, picture}.fitZoom(limit)), zoom);
}

TEST(ScaleBar, MarksEveryCentimetreThatFits)
{
    ManualClock clock;
    DisplayRuler bar;
    bar.setDirection(DisplayRuler::DIRECTION_V);
    bar.setPixelSize(0.5);
    bar.setSize(10, 208);
    // Setters only mark the bar as out of date; the lines come with the next frame, or at once
    // through validateNow().
    EXPECT_TRUE(bar.lines().isEmpty());
    clock.advance(Clock::FRAME_MS);
    EXPECT_FALSE(bar.needValidation());
    // At 0.5 mm a centimetre takes 20 pixels, so 208 pixels hold ten. That makes one long line and
    // eleven marks, and the 8 spare pixels are split into 4 at either end.
    ASSERT_EQ(bar.lines().size(), 12);
    EXPECT_EQ(bar.lines()[0], QLineF(1, 4, 1, 204));
    EXPECT_EQ(bar.lines()[1], QLineF(1, 4, 10, 4));
    EXPECT_EQ(bar.lines()[2], QLineF(1, 24, 5, 24));

    bar.setPixelSize(1);
    bar.setSize(10, 60);
    bar.validateNow();
    // Six centimetres of 10 pixels fill the 60 exactly: one long line and seven marks.
    EXPECT_EQ(bar.lines().size(), 8);
    EXPECT_THROW(bar.setDirection("diagonal"), std::invalid_argument);
}

TEST(ScaleBar, SwapsItsSpacingsAtAQuarterTurn)
{
    ScaleBars bars(nullptr);
    bars.arrange({.display = {900, 900}, .zoom = 2, .rotation = 180}, 0.5, 1);
    // A bar stands for 104 mm where there is room. At zoom 2 the spacings become 0.25 and 0.5 mm,
    // giving 416 and 208 pixels.
    EXPECT_EQ(bars.bottom.size().width(), 416);
    EXPECT_EQ(bars.left.size().height(), 208);
    bars.arrange({.display = {900, 300}, .zoom = 2, .rotation = 270}, 0.5, 1);
    EXPECT_EQ(bars.bottom.size().width(), 208);
    EXPECT_EQ(bars.left.pixelSize(), 0.25);
    // After the swap 104 mm would need 416 pixels, so the display's height of 300 limits the bar.
    EXPECT_EQ(bars.left.size().height(), 300);
}

/*
 * Checks the state behind the viewer's tools without opening a picture. Each test starts the app,
 * takes its tool proxy and changes it either directly or through notifications, then reads back
 * the window, zoom, angle, ruler or list of tools. Some tests also record notifications as text,
 * so that their order is checked along with their content. Split screen changes create and remove
 * the proxies of further panels, while the one held by the fixture stays in use throughout.
 */
#include "core/model/display/PlayingProxy.h"
#include "core/model/display/RLProxy.h"
#include "core/model/viewer/ViewProxy.h"
#include "core/notifications/ToolNotification.h"
#include "support/Values.h"
#include "support/ViewerJourney.h"

namespace {

class ToolState : public Journey {
protected:
    ToolState()
    {
        start();
        // Borrowed from the app, so it is valid only after start() and must not be deleted here.
        tools = app().getToolProxy();
    }

    // Acts as the arrival of an image with its own default window; the picture data is a dummy, as
    // only the two numbers are looked at.
    void takeImage(double width, double center)
    {
        const auto image = std::make_shared<ImageInfo>();
        image->setDefaultImage("bytes", width, center);
        tools->setOriginAndDefaultWindowLevel(image);
    }

    QString offered() const
    {
        QStringList names;
        for (const ToolPtr& tool : tools->getAllowedToolList())
            names << tool->name;
        return names.join(", ");
    }

    ToolsProxyBase* tools;
};

} // namespace

TEST_F(ToolState, HasOneExclusiveToolWhichBlocksWindowDrags)
{
    takeImage(400, 40);
    QStringList heard;
    // Declared after the list that the handlers write to, so that it is destroyed first and no
    // handler is left pointing at a dead list.
    Subscriptions listening;
    listening +=
        app().listen(ToolNotification::ACTIVE_TOOL_CHANGE, [&](QString name) { heard << name; });
    listening += app().listen(DataNotification::MEASURE_SHOWN,
                              [&](bool on) { heard << QString::number(on); });
    listening += app().listen(DataNotification::FILTERS_UPDATED,
                              [&](const std::vector<ColorMatrix>& filters) {
                                  heard << QString("%1 filters").arg(filters.size());
                              });
    tools->switchTool(Tool::INVERT, true);
    tools->switchTool(Tool::MEASURE, true);
    // Measure replaces Invert: its own activation is heard first, and only then does the filter
    // count fall from 1 to 0.
    EXPECT_EQ(heard.join(", "), "Invert, 1 filters, Measure, 1, 0 filters");

    tools->switchTool(Tool::RESET, true);
    // Reset does not take Measure's place, so this drag is still blocked and the centre stays at
    // 40. The same call moves it to 41 once measuring is off.
    tools->increaseValueOfCurrentTool("x");
    EXPECT_TRUE(tools->isOn(Tool::MEASURE));
    EXPECT_EQ(tools->windowCenter(), 40);
    tools->syncMeasureEnabled(false);
    tools->increaseValueOfCurrentTool("x");
    EXPECT_EQ(tools->windowCenter(), 41);
}

TEST_F(ToolState, StepsTheWindowFartherWhenTheDragIsFast)
{
    // At speed 1.5 the step is 1. At 2, whatever the sign, 40 rises by 50, while 800 rises by 80
    // and a width of 2000 falls by 200, a tenth of each. A width of 30 cannot take such a step and
    // stops at 1.
    const std::tuple<WLVO, QString, double, WLVO> cases[] = {{{400, 40}, "x", 1.5, {400, 41}},
                                                             {{400, 40}, "x", -2, {400, 90}},
                                                             {{400, 800}, "x", 2, {400, 880}},
                                                             {{2000, 0}, "y", 2, {1800, 0}},
                                                             {{30, 5}, "y", INFINITY, {1, 5}}};
    takeImage(350, 50);
    for (const auto& [from, axis, speed, to] : cases) {
        tools->setWindowLevel(from.windowWidth, from.windowCenter);
        tools->increaseValueOfCurrentTool(axis, speed);
        EXPECT_EQ(tools->window(), to) << from.windowWidth << ' ' << from.windowCenter;
    }
    // Changing the window by hand leaves no preset ticked.
    EXPECT_EQ(tools->getToolInfoByName(Tool::WINDOW_PRESETS)->index, -1);
}

TEST_F(ToolState, KeepsAChosenWindowFromImageToImageButNotTheDefault)
{
    takeImage(400, 40);
    takeImage(200, 20);
    EXPECT_EQ(tools->window(), (WLVO{200, 20}));
    tools->setWindowLevelPreset("Lung");
    tools->setWindowLevelPreset("Medium contrast");
    takeImage(300, 30);
    // The window is half of the second image's 200/20 and is kept, although the third image brings
    // 300/30.
    EXPECT_EQ(tools->window(), (WLVO{100, 10}));
    EXPECT_EQ(tools->getWindowLevelPreset(), "Custom");

    // With the modality set, Lung yields its fixed window and keeps its name when the next image
    // arrives, instead of turning into Custom.
    tools->setSeriesModality("CT");
    tools->setWindowLevelPreset("Lung");
    takeImage(400, 40);
    EXPECT_EQ(tools->window(), (WLVO{1300, -650}));
    EXPECT_EQ(tools->getWindowLevelPreset(), "Lung");
}

TEST_F(ToolState, ZoomsFromTheFitOnlyOnceItIsKnown)
{
    // -1 stands for a fit that is not known yet. Stepping from it would give a meaningless zoom,
    // so both directions leave it alone; from 0.8 one step leads to 0.84.
    tools->syncZoom(-1);
    tools->increaseZoomLevel();
    tools->decreaseZoomLevel();
    EXPECT_EQ(tools->zoomLevel(), -1);
    tools->syncZoom(0.8);
    tools->increaseZoomLevel();
    EXPECT_DOUBLE_EQ(tools->zoomLevel(), 0.84);
}

TEST_F(ToolState, ReplacesTheAngleAndTogglesTheFlips)
{
    // The last angle in the list wins, so 0 followed by 90 gives 90, and -90 is reported as 270.
    // In the flip pair the first number is the horizontal one and -1 means flipped.
    const std::tuple<QStringList, double, Flip> steps[] = {
        {{"0", "90"}, 90, {1, 1}},
        {{"90", "Flip Vertically"}, 90, {1, -1}},
        {{"90", "Flip Vertically", "-90"}, 270, {1, -1}},
        {{"Flip Horizontally"}, 0, {-1, 1}}};
    for (const auto& [ticked, angle, flip] : steps) {
        tools->setRotatePresets(ticked);
        EXPECT_EQ(tools->rotationLevel(), angle);
        EXPECT_EQ(tools->flipValue(), flip);
    }
    // Only a flip was ticked in the last step, yet two indexes come back: with no angle given, the
    // entry for 0 is ticked as well.
    EXPECT_EQ(tools->getToolInfoByName(Tool::ROTATE_PRESETS)->indexes, (QList{0, 4}));
}

TEST_F(ToolState, KeepsAReceivedLineOnItsPixelsUntilTheSeriesChanges)
{
    tools->setZoomLevel(2);
    send(ToolNotification::CHANGE_RULER_INFO, RulerInfo{QPointF(), QPointF(60, 80)}, "0");
    tools->setZoomLevel(1);
    // The line arrived at zoom 2, so its end at (60, 80) lies on image pixel (30, 40), and that is
    // where it is drawn at zoom 1.
    EXPECT_EQ(present(tools->rulerInfoAtCurrentZoom()).endPoint, QPointF(30, 40));
    tools->updateSelectedSeries(std::make_shared<SeriesInfo>());
    EXPECT_FALSE(tools->rulerInfo());
}

TEST_F(ToolState, OffersToolsByTheKindOfStudyUntilSignOut)
{
    const QString atStart = offered();
    signIn();
    send(DataNotification::LOAD_STUDIES);
    // Changed before the study is selected, because the selection is what decides the list of
    // tools.
    libraryStudy(Exam::US)->type = StudyType::NON_DICOM;
    send(SelectNotification::SELECT_STUDY, {Exam::CT});
    EXPECT_EQ(offered(), atStart);
    send(SelectNotification::SELECT_STUDY, {Exam::US});
    // Without DICOM data the window presets, measuring and cine drop out.
    EXPECT_EQ(offered(), "Rotate Presets, Invert, Pen, Reset");
    send(SelectNotification::SELECT_STUDY, {Exam::CT});
    EXPECT_EQ(offered(), "Window Presets, Rotate Presets, Invert, Measure, Pen, Reset, Cine");
    signOut();
    EXPECT_EQ(offered(), atStart);
}

TEST_F(ToolState, ComesAndGoesWithThePanelKeys)
{
    QStringList heard;
    Subscriptions listening;
    listening +=
        app().listen(ViewNotification::ACTIVE_KEY_CHANGED, [&](QString key) { heard << key; });
    listening += app().listen(ViewNotification::SPLIT_SCREEN_MODE_CHANGED, [&] {
        // Writes the allowed panel keys, then a plus if panel 3 has a tool proxy at that moment
        // and a minus if not.
        heard << app().getViewProxy()->allowedKeys().join("") +
                     (app().getToolProxy("3") ? "+" : "-");
    });
    tools->switchTool(Tool::REF_LINES, false);
    tools->setZoomLevel(2);
    splitScreen("imageSplit", "S2x2");
    // Splitting by image keeps the zoom, whereas splitting by series sets it back to -1 below.
    EXPECT_EQ(tools->zoomLevel(), 2);
    send(ViewNotification::CHANGE_ACTIVE_SUBSCREEN_INDEX, 3);
    splitScreen("seriesSplit", "S2x2");
    EXPECT_EQ(tools->zoomLevel(), -1);
    // The new panel takes over the switched-off reference lines from the panel that was there
    // before.
    EXPECT_FALSE(app().getToolProxy("2")->isOn(Tool::REF_LINES));
    splitScreen("seriesSplit", "S1x2");
    // Going down to two panels first moves the active key from 3 to 0. The last entry still has a
    // plus, so listeners hear of the new split before the surplus proxies are gone; afterwards the
    // one for panel 2 can no longer be found.
    EXPECT_EQ(heard.join(' '), "0- 3 0123+ 0 01+");
    EXPECT_FALSE(app().getToolProxy("2"));
    EXPECT_TRUE(app().getRLProxy()->rlData());
    splitScreen("seriesSplit", "S1x1");
    // Reference lines need a second panel, so their data goes with the return to one.
    EXPECT_FALSE(app().getRLProxy()->rlData());
}

TEST_F(ToolState, HoldsTheCineFactorWithinItsBounds)
{
    // 2.5 is rounded up to 3, values under 1 and NaN become 1, and anything too large is held at
    // 2000.
    for (const auto& [given, held] : {std::pair{2.5, 3}, {0.2, 1}, {NAN, 1}, {1e12, 2000}}) {
        app().getPlayingProxy()->setFactor(given);
        EXPECT_EQ(app().getPlayingProxy()->factor(), held);
    }
}

/*
 * Checks skins, density rules and picture lookups by their returned values, without showing a
 * widget. A skin is a function from a control state to a Look, and its sizes depend on the density
 * last installed in the theme, so a density has to be installed before the skin is called. That
 * setting outlives the call, and the fixture puts the default back after each test.
 */
#include "platform/device/Runtime.h"
#include "platform/ui/Theme.h"
#include "services/graphic/BitmapService.h"
#include "services/graphic/DisplayService.h"
#include "skins/ButtonSkins.h"
#include "skins/IS.h"
#include "skins/InputSkins.h"
#include "skins/MiniatureService.h"
#include "skins/ToggleSkins.h"
#include "skins/VectorArt.h"
#include "support/Wait.h"

namespace {

class SkinsTest : public testing::Test {
protected:
    ~SkinsTest() override { Theme::install(); }

    static Look at(int density, Skin skin)
    {
        Theme::install(density);
        return skin({});
    }
};

} // namespace

TEST_F(SkinsTest, TheDensityClassFollowsTheScreenAndReachesTheToolkit)
{
    // 200 and 201 sit on either side of a step, where the factor goes from 1 to 1.5. On iOS the
    // screen counts as well: 326 dpi gives 2 in the LNX row but 1 on an iOS screen of 768 by 1024.
    const struct {
        const char* version;
        QSize screen;
        int dpi;
        double factor;
    } cases[] = {
        {"LNX 1", {800, 600}, 100, 1},   {"LNX 1", {800, 600}, 200, 1},
        {"LNX 1", {800, 600}, 201, 1.5}, {"LNX 1", {1024, 768}, 326, 2},
        {"AND 1", {2048, 600}, 401, 3},  {"LNX 1", {800, 600}, 561, 4},
        {"IOS 1", {768, 1024}, 326, 1},  {"IOS 1", {2048, 1536}, 264, 2},
        {"IOS 1", {1136, 640}, 401, 3},
    };
    for (const auto& [version, screen, dpi, factor] : cases) {
        LaunchOptions options;
        options.screen = screen;
        options.dpi = dpi;
        Runtime runtime(options);
        // The version must be set before install(), because the rule depends on the platform.
        runtime.version = version;
        ScreenDensityProvider::install();
        // At factor 1.5, 33 becomes 49.5, so getActualSize must keep the fraction; 44 becomes a
        // whole 66.
        EXPECT_EQ(DisplayService::getActualSize(33), 33 * factor) << version << dpi;
        EXPECT_EQ(dp(44), 44 * factor) << version << dpi;
    }
}

TEST_F(SkinsTest, AScaledBitmapIsStretchedOverWhite)
{
    QImage source(2, 1, QImage::Format_ARGB32);
    source.setPixelColor(0, 0, Qt::red);
    source.setPixelColor(1, 0, Qt::transparent);
    const QImage scaled = BitmapService::scaleBitmap(source);
    EXPECT_EQ(scaled.size(), QSize(100, 100));
    // Two source pixels over 100 columns give 50 each, so column 49 is pure red and column 50 is
    // the transparent pixel on white, with no blending at the seam.
    EXPECT_EQ(scaled.pixel(49, 99), 0xFFFF0000);
    EXPECT_EQ(scaled.pixel(50, 0), 0xFFFFFFFF);
}

TEST_F(SkinsTest, DefaultSizesComeFromTheTableOrAreScaledHalvesUp)
{
    const std::tuple<Skin, int, QSize> cases[] = {
        {NonBackgroundButtonSkin, 480, {80, 80}},
        {WhiteButtonSkin, 640, {10, 10}},
        {ButtonDBSkin, 480, {32, 43}},
        {GrayCircleButtonSkin, 640, {108, 108}},
        {GrayButtonQZSkin, 240, {50, 50}},
        {ButtonSkinQZRect, 240, {179, 38}},
        {HL7ReportButtonSkin5, 240, {65, 53}},
        {TextInputQZSkin, 240, {300, 50}},
        {StageTextInputSkin2, 640, {300, 33}},
        {CheckBoxQZSkin2, 480, {62, 57}},
        {RadioButtonSkin_S, 480, {107, 27}},
        {CheckBoxQZSkin, 240, {51, 54}},
    };
    for (const auto& [skin, density, size] : cases)
        EXPECT_EQ(at(density, skin).defaultSize, size) << size.width() << "x" << size.height();

    const Look grey = at(480, GreyBoldRoundedRectButtonSkin);
    EXPECT_EQ(std::tuple(grey.outlineWidth, grey.corner, grey.gap, grey.padding.top()),
              std::tuple(4, 12, 15, 30));
    // At 240 sizes grow by 1.5, and a half goes up: 5 * 1.5 = 7.5 becomes 8.
    EXPECT_EQ(at(240, UnborderedButtonSkin).padding, QMargins(15, 8, 15, 8));
    EXPECT_EQ(at(480, GrayCircleButtonSkin).art, RoundButtonUp_72x72);
}

TEST_F(SkinsTest, StatesChangeWhatTheyShould)
{
    const ControlState down{.down = true, .fill = QColor(200, 100, 51)};
    EXPECT_EQ(WhiteRectButtonSkin(down).outline, QColor(0x7F7F7F));
    EXPECT_EQ(WhiteRectButtonSkin(down).fill.color().alpha(), 128);
    EXPECT_EQ(WhiteRectButtonSkin({.enabled = false}).opacity, 1);
    // The pressed fill is halved and cut down, not rounded: 51 / 2 = 25.5 gives 25.
    EXPECT_EQ(GreyBoldRoundedRectButtonSkin(down).fill.color(), QColor(100, 50, 25));
    EXPECT_EQ(SimpleButtonSkinMini(down).label, QColor(0x9F9F9F));

    EXPECT_TRUE(ButtonSkinQZRect({}).halo.color.isValid());
    EXPECT_FALSE(ButtonSkinQZRect(down).halo.color.isValid());
    EXPECT_FALSE(ButtonSkinQZRect({.enabled = false}).halo.color.isValid());

    // A disabled control must still show that it is selected, so both flags are set together here.
    const ControlState disabledAndSelected{.selected = true, .enabled = false};
    EXPECT_TRUE(RadioButtonSkin_ML(disabledAndSelected).halo.color.isValid());
    EXPECT_FALSE(RadioButtonSkin_ML({}).halo.color.isValid());
    EXPECT_EQ(DarkBlueRadioButtonSkin(disabledAndSelected).art, butBackGlowingDown);
    EXPECT_FALSE(DarkBlueRadioButtonSkin(disabledAndSelected).icon);
    EXPECT_TRUE(RadioButtonQZSkin(disabledAndSelected).symbol);
    EXPECT_FALSE(RadioButtonQZSkin({}).symbol);
}

TEST_F(SkinsTest, LogosAndMiniaturesAreChosenByTheExactWord)
{
    for (const char* edition : {"duv", "tanix", "veltoTest"})
        EXPECT_EQ(IS::getReportViewLogoMini(edition), IS::TANIX_LOGO) << edition;
    // Words without a logo of their own, even the empty one or a known one in another case, fall
    // back to this logo.
    for (const char* edition : {"velto", "veltoCDS", "none", "", "Korva"})
        EXPECT_EQ(IS::getReportViewLogo(edition), IS::VELTO_LOGO) << edition;
    EXPECT_EQ(IS::getReportViewLogo("korva"), IS::KORVA_LOGO);
    EXPECT_EQ(IS::getReportViewLogoMini("korva"), IS::KORVA_LOGO_MINI);

    using namespace MiniatureService;
    EXPECT_EQ(getStudyMiniatureClass("MR"), MRIcon);
    // The whole text must match, so a list of modalities or lower case gets the fallback icon.
    for (const char* modality : {"CT, MR", "ct", "default", ""})
        EXPECT_EQ(getStudyMiniatureClass(modality), OTIcon) << modality;
}

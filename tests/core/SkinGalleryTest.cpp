// One picture of every skin, icon and piece of art, for a person to look at; each must show ink.
#include "platform/ui/Form.h"
#include "platform/ui/Indicators.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextArea.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toggles.h"
#include "skins/Brand.h"
#include "skins/ButtonSkins.h"
#include "skins/IS.h"
#include "skins/InputSkins.h"
#include "skins/MiniatureService.h"
#include "skins/ToggleSkins.h"
#include "skins/VectorArt.h"
#include "support/Wait.h"

#include <QBoxLayout>
#include <QDir>
#include <QGridLayout>
#include <QPainter>
#include <QTest>

using namespace IS;
using namespace MiniatureService;

namespace {

// Pairs an entry with its own source text, which becomes the caption on the sheet and the name in
// a failure message. The argument must hold no bare comma, since the preprocessor would split it
// there.
#define NAMED(entry)                                                                               \
    {                                                                                              \
#entry, entry                                                                              \
    }

// clang-format off
const std::pair<const char*, Skin> BUTTON_SKINS[] = {
    NAMED(Skins::button), NAMED(Skins::primary), NAMED(Skins::danger), NAMED(Skins::flat),
    NAMED(Skins::link), NAMED(Skins::field), NAMED(NonBackgroundButtonSkin), NAMED(WhiteButtonSkin),
    NAMED(StudyListButtonSkin), NAMED(WhiteRectButtonSkin), NAMED(BlueRectButtonSkin),
    NAMED(GreyBoldRoundedRectButtonSkin), NAMED(UnborderedButtonSkin), NAMED(ButtonSkinMini),
    NAMED(ButtonDBSkin), NAMED(DarkBlueButtonSkin), NAMED(SimpleButtonSkinMini),
    NAMED(ButtonSkinQZRect), NAMED(GrayCircleButtonSkin), NAMED(ShortGreyButtonQZSkin),
    NAMED(GrayButtonQZSkin), NAMED(BlueButtonQZSkin), NAMED(GreenButtonQZSkin),
    NAMED(PageCalloutButtonSkin), NAMED(HL7ReportButtonSkin5), NAMED(MinimizeButtonQZSkin),
    NAMED(MaximizeButtonQZSkin), NAMED(MinusButtonSkin), NAMED(PlusButtonSkin),
    NAMED(NextPrevSeriesButtonSkin), NAMED(GrayButtonSkin), NAMED(QRButtonSkin),
    NAMED(WLCalloutButtonSkin2), NAMED(WLCalloutButtonSkinMini2), NAMED(RotateCalloutButtonSkin2),
    NAMED(RotateCalloutButtonSkinMini2), NAMED(LoadButtonSkin3), NAMED(StopLoadButtonSkin3),
    NAMED(OpenSeriesButtonSkin3), NAMED(LoadButtonSkinn), NAMED(StopLoadButtonSkin),
    NAMED(OpenSeriesButtonSkin), NAMED(OpenSeriesButtonSkin2), NAMED(HL7ReportButtonSkin4),
    NAMED(ShareButtonSkin2), NAMED(TermsOfUseButtonSkin),
};
// Radio buttons and switches are listed here too: the test puts each of these skins on a CheckBox,
// once off and once on.
const std::pair<const char*, Skin> TOGGLE_SKINS[] = {
    NAMED(Skins::segment), NAMED(Skins::checkBox), NAMED(Skins::radioButton),
    NAMED(Skins::toggleSwitch), NAMED(RadioButtonQZSkin), NAMED(CheckBoxQZSkin2),
    NAMED(FlatWhiteRadioButtonSkin), NAMED(BorderedRadioButtonSkin), NAMED(DarkBlueRadioButtonSkin),
    NAMED(RadioButtonSkinQZBase), NAMED(RadioButtonSkin_ML), NAMED(RadioButtonSkin_S),
    NAMED(RadioButtonSkin_ALL), NAMED(CheckBoxQZSkin),
};
const std::pair<const char*, Skin> INPUT_SKINS[] = {
    NAMED(Skins::textInput), NAMED(TextInputQZSkin), NAMED(NoBorderTextInputSkin),
    NAMED(BoldRoundedBorderTextInputSkin), NAMED(StageTextInputSkin2),
};
// Unlike the skins, these are also measured for ink. The four stacked logos at the end are written
// out by hand because braces do not shield commas from a macro, so NAMED would take each of them
// for three arguments.
const std::pair<const char*, Art> PICTURES[] = {
    NAMED(logoutIcon_43x39), NAMED(viewerIcon_44x39), NAMED(conferenceIcon_44x39),
    NAMED(aboutUsIcon_44x39), NAMED(cdsIcon_30x41), NAMED(oeIcon_36x41),
    NAMED(seriesListIcon_30x30), NAMED(helpIcon_20x31), NAMED(refreshIcon_28x31),
    NAMED(reloadSessionsIcon_35x30), NAMED(newSessionIcon_35x30), NAMED(endSessionIcon_35x30),
    NAMED(faxIcon_30x30), NAMED(menuIcon_30x30), NAMED(backIcon_44x21), NAMED(toolSetIcon_30x30),
    NAMED(infoIconMini_30x30), NAMED(splitImagesIcon_30x30), NAMED(priorListIcon_30x30),
    NAMED(reloadIcon_30x30), NAMED(searchIcon_30x30), NAMED(settingsIcon_30x30),
    NAMED(shareIcon_30x30), NAMED(logoutIcon_30x30), NAMED(studyListIcon_30x30),
    NAMED(addIcon_30x30), NAMED(removeIcon_30x30), NAMED(okIcon_30x30), NAMED(deleteIcon_30x30),
    NAMED(editIcon_30x30), NAMED(settingsIcon_2_30x30), NAMED(gridIcon_30x30),
    NAMED(gridIcon_39x39), NAMED(gridIcon_35x30), NAMED(celticCrossIcon_30x30),
    NAMED(xRayIcon_30x30), NAMED(viewerIcon_39x39), NAMED(audioOnIcon_30x30),
    NAMED(audioOffIcon_30x30), NAMED(audioOnIcon_39x39), NAMED(audioOffIcon_39x39),
    NAMED(videoOnIcon_30x30), NAMED(videoOffIcon_30x30), NAMED(videoOnIcon_39x39),
    NAMED(videoOffIcon_39x39), NAMED(myPatientsIcon_30x30), NAMED(myGroupIcon_30x30),
    NAMED(homeIcon_30x30), NAMED(homeIconColored_30x30), NAMED(faxIcon2_30x30), NAMED(priors_34x30),
    NAMED(emailIcon2_30x30), NAMED(sortIcon_30x30), NAMED(menuMyPatients_54x72),
    NAMED(menuReload_54x72), NAMED(menuSchedPatients_54x72), NAMED(menuSearch_54x72),
    NAMED(menuSharedExams_54x72), NAMED(menuViewer_54x72), NAMED(menuSettings_54x72),
    NAMED(menuConference_54x72), NAMED(menuHelp_54x72), NAMED(menuLogout_54x72),
    NAMED(menuMyList_71x72), NAMED(menuMyPatients_2_54x72), NAMED(menuReload_2_54x72),
    NAMED(menuSchedPatients_2_54x72), NAMED(menuSearch_2_54x72), NAMED(menuSharedExams_2_54x72),
    NAMED(menuViewer_2_54x72), NAMED(menuSettings_2_54x72), NAMED(menuConference_2_54x72),
    NAMED(menuHelp_2_54x72), NAMED(menuLogout_2_54x72), NAMED(menuMyList_2_71x72),
    NAMED(menuMyPatients_2_mini_51x53), NAMED(menuReload_2_mini_51x53),
    NAMED(menuSchedPatients_2_mini_51x53), NAMED(menuSearch_2_mini_51x53),
    NAMED(menuSharedExams_2_mini_51x53), NAMED(menuViewer_2_mini_51x53),
    NAMED(menuSettings_2_mini_51x53), NAMED(menuConference_2_mini_51x53),
    NAMED(menuLogout_2_mini_46x67), NAMED(menuMyList_2_mini_60x53), NAMED(poweredByTanix_155x12),
    NAMED(collaboration_44x44), NAMED(edit_44x44), NAMED(delete_44x44), NAMED(connect_44x44),
    NAMED(person_44x44), NAMED(reviewedListIcon_40x30), NAMED(completedListIcon_40x30),
    NAMED(scheduledListIcon_40x30), NAMED(minusButtonBack), NAMED(minusButtonBackDown),
    NAMED(plusButtonBack), NAMED(plusButtonBackDown), NAMED(NextIcon_30x30),
    NAMED(NextIconDown_30x30), NAMED(butBackGlowing), NAMED(butBackGlowingDown),
    NAMED(RoundButtonUp_36x36), NAMED(RoundButtonDown_36x36), NAMED(RoundButtonUp_54x54),
    NAMED(RoundButtonDown_54x54), NAMED(RoundButtonUp_72x72), NAMED(RoundButtonDown_72x72),
    NAMED(ButtonbackGrayUp), NAMED(ButtonbackGrayDown), NAMED(RoundedLightButtonBackOut),
    NAMED(RoundedLightButtonBackDown), NAMED(ListItemNormal), NAMED(ListItemSelected),
    NAMED(ListItemNormal40x20), NAMED(ListItemSelected40x20), NAMED(loginBack), NAMED(Arr),
    NAMED(VELTO_LOGO), NAMED(TANIX_LOGO), NAMED(KORVA_LOGO), NAMED(KORVA_LOGO_MINI), NAMED(CTIcon),
    NAMED(CRIcon), NAMED(DXIcon), NAMED(MGIcon), NAMED(MRIcon), NAMED(NMIcon), NAMED(OTIcon),
    NAMED(PTIcon), NAMED(RFIcon), NAMED(USIcon), NAMED(XAIcon), NAMED(IRIcon),
    {"Velto", {drawStackedLogo<Brands::velto>, 150, 72}},
    {"Tanixnova", {drawStackedLogo<Brands::tanix>, 150, 72}},
    {"KORVA", {drawStackedLogo<Brands::korva>, 150, 72}},
    {"DUV", {drawStackedLogo<Brands::duv>, 150, 72}},
};
// clang-format on

class SkinGallery : public testing::TestWithParam<int> {
protected:
    static constexpr int COLUMNS = 10;

    // The density has to be in place before the test body builds widgets or calls dp(), since
    // skins and sizes depend on it.
    SkinGallery() { Theme::install(GetParam()); }
    // The theme outlives the fixture, so the default goes back for the tests that run after this
    // one.
    ~SkinGallery() override { Theme::install(); }

    // Puts one captioned cell on the sheet. The samples arrive without a parent; adding the
    // finished cell to the grid makes them children of the sheet, which then deletes them.
    void add(const QString& name, std::initializer_list<QWidget*> samples)
    {
        auto* row = new QHBoxLayout;
        for (QWidget* sample : samples) {
            // boundedTo takes the smaller width and the smaller height, so a sample with a tighter
            // limit of its own keeps it and a large one cannot push the columns apart.
            sample->setMaximumSize(sample->maximumSize().boundedTo({dp(170), dp(72)}));
            row->addWidget(sample);
        }
        row->addStretch();
        auto* cell = new QVBoxLayout;
        cell->addWidget(new Label(name, Label::Caption));
        cell->addLayout(row);
        cell->addStretch();
        // Cells fill the grid row by row: with ten columns, cell 23 (counted from 0) goes to row
        // 2, column 3.
        _grid.addLayout(cell, _cells / COLUMNS, _cells % COLUMNS);
        ++_cells;
    }

    // The sheet must be declared before the grid, which is built on it. Members are destroyed in
    // reverse, so the grid leaves the sheet first and the sheet does not try to delete a layout
    // that was never allocated on its own.
    QWidget _sheet;
    QGridLayout _grid{&_sheet};
    int _cells = 0;
};

/// The part of a canvas three times the picture's size that painting it in the middle touches.
QRect inkOf(const Art& art)
{
    // A 30 by 30 picture gets a 90 by 90 canvas and is painted from 30 to 59 both ways, so ink
    // that spills over an edge by up to 30 pixels is still seen.
    QImage canvas(art.size() * 3, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; without the fill, leftovers could count as ink.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    art.paint(painter, centredIn(canvas.rect(), art.size()));
    painter.end();
    // The mask has one bit for each pixel, and the region is made of the set bits. A canvas left
    // transparent gives an empty region and so an empty rectangle.
    return QRegion(QBitmap::fromImage(canvas.createAlphaMask())).boundingRect();
}

} // namespace

TEST_P(SkinGallery, ShowsEverySkinIconAndPieceOfArt)
{
    for (const auto& [name, skin] : BUTTON_SKINS) {
        // Skins that bring an icon, or art designed at 30 by 30, get no caption, so that words do
        // not cover the picture.
        const bool pictorial = skin({}).icon || skin({}).art.designSize() == QSize(30, 30);
        auto* pressed = new Button(pictorial ? "" : "Down", skin);
        // No release follows, so the button is still down when the sheet is grabbed.
        QTest::mousePress(pressed, Qt::LeftButton);
        add(name, {new Button(pictorial ? "" : "Up", skin), pressed});
    }
    for (const auto& [name, skin] : TOGGLE_SKINS)
        add(name, {new CheckBox("Off", skin), (new CheckBox("On", skin))->setSelected(true)});
    for (const auto& [name, skin] : INPUT_SKINS)
        add(name, {new TextInput("Prompt", skin)});
    add("QRFormSkin", {new Form({{"Caption", new TextInput("Prompt")}}, QRFormSkin)});
    add("TextArea", {new TextArea("Prompt", 2)});
    auto* slider = new Slider("Slider");
    slider->setValue(3);
    add("Slider", {slider});
    auto* progress = new ProgressBar;
    progress->setProgress(1, 3);
    add("Waiting", {new BusyIndicator, progress});
    for (const auto& [name, art] : PICTURES) {
        add(name, {new Picture(art)});
        // An unknown glyph name would be spelt out in a long row of letters.
        const QRect ink = inkOf(art);
        EXPECT_FALSE(ink.isEmpty()) << name;
        // For a picture 30 wide, ink may be up to 30 + dp(4) wide, which allows strokes that cross
        // the border a little.
        EXPECT_LE(ink.width(), art.size().width() + dp(4)) << name;
    }

    // The size hint comes from the grid, so this waits until the last cell is added; grab() then
    // renders the whole sheet, even what would not fit on a screen.
    _sheet.resize(_sheet.sizeHint());
    _sheet.show();
    settle();
    // The path starts from the executable and not the working directory, so the pictures land in
    // the same place however the test is launched. mkpath also succeeds when the folder exists.
    const QString folder = QApplication::applicationDirPath() + "/../../screens";
    ASSERT_TRUE(QDir().mkpath(folder));
    // The density is part of the name, so the two runs write skins-160.png and skins-320.png and
    // neither replaces the other.
    EXPECT_TRUE(_sheet.grab().save(QString("%1/skins-%2.png").arg(folder).arg(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Densities, SkinGallery, testing::Values(160, 320));

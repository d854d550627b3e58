/*
 * Lays out the report screen in two ways over the same base class, which owns the panels, commands
 * and selection. The maxi view shows both reports in frames next to lists of the main study's key
 * images and series; the mini view stacks the panels, shows one at a time and moves most commands
 * into a drop-down menu. Both build their widgets once in the constructor, and their refresh()
 * calls the base and then sets visibility, texts and marks from the current data.
 */
#include "views/reports/ReportViews.h"

#include "platform/ui/ActionBar.h"
#include "platform/ui/Callout.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/Indicators.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/core/AppBuild.h"
#include "records/library/StudyInfo.h"
#include "skins/IS.h"
#include "views/reports/ReportCells.h"
#include "views/reports/ReportPanel.h"

namespace {

// In the mini view these words are both the captions and the values of the switch, so its change
// handler compares against them; the maxi view puts them in its headings.
constexpr Word CURRENT{"Current"};
constexpr Word PRIOR{"Prior"};
constexpr int BUSY_SIZE = 18;

// Stacks the title and status widgets above the list, which takes the remaining height.
Box* imageArea(Label* title, const Widgets& status, ListBase* list)
{
    Box* heading = column({title})->add(status);
    return column({heading->gap(dp(Theme::SPACE_XS))->padding(dp(Theme::SPACE_S)), grow(list)});
}

} // namespace

// The base constructor has already made the panels and commands, so the seats can be built around
// them in the initialiser list.
ReportViewMaxi::ReportViewMaxi()
    : ReportView(TYPE, IS::getReportViewLogo(AppBuild::buildType)),
      _main(makeSeat(mainReportPanel())), _prior(makeSeat(priorReportPanel()))
{
    const Commands& c = commands();
    setNavigationContent({c.back, c.reviewed, c.images, c.fax, c.share, c.viewRadRepButton,
                          c.viewPathRepButton, c.priorReportsButton, c.menu});
    setActionContent({});

    _studyCMoveIndicationGroup =
        row({new BusyIndicator(BUSY_SIZE),
             new Label("The images are still being retrieved.", Label::Small)})
            ->centered()
            ->gap(dp(Theme::SPACE_S))
            ->padding(dp(Theme::SPACE_S))
            ->background(Theme::RAISED)
            ->named("studyCMoveIndicationGroup");
    Box* reports = adaptive({grow(_main.frame).shrink(), grow(_prior.frame).shrink()})
                       ->gap(dp(Theme::SPACE_S))
                       ->padding(dp(Theme::SPACE_S));
    setContent(column({_studyCMoveIndicationGroup, grow(row({grow(reports), makeImageAreas()}))}));
}

ReportViewMaxi::Seat ReportViewMaxi::makeSeat(ReportPanel* panel)
{
    auto* heading = new Label({}, Label::Small, Overflow::Elide);
    Box* frame = column({column({heading})->padding(dp(Theme::SPACE_M), dp(Theme::SPACE_S)),
                         divider(), grow(panel)})
                     ->padding(dp(1))
                     ->background(Theme::BACKGROUND, dp(Theme::RADIUS));
    // A press within the frame selects its panel. Without view data setSelectedReportPanel()
    // ignores it.
    Gestures::of(frame).pressed.connect(this, [this, panel] { setSelectedReportPanel(panel); });
    return {panel, heading, frame};
}

QWidget* ReportViewMaxi::makeImageAreas()
{
    // Generic, so one handler serves both lists: VIEW carries a series from one and an image from
    // the other. The list handlers hold their own copies, as this local is gone by the time of a
    // tap.
    const auto view = [this](const auto& picked) { dispatchEvent(this, ViewEvent::VIEW, picked); };
    _siList = new List<SeriesPtr>;
    _siList->setObjectName("siList");
    _siList->setItemRenderer<SeriesListReportViewRenderer>();
    _siList->setEmptyText("No series");
    _siList->itemTapped.connect(this, [view](const SeriesPtr& series) { view(series); });
    _kiList = new List<ImagePtr>;
    _kiList->setObjectName("kiList");
    _kiList->setItemRenderer<KeyImageListRenderer>();
    _kiList->itemTapped.connect(this, [view](const ImagePtr& image) { view(image); });
    _kiProgressBar = new ProgressBar;
    _kiStatusLabel = new Label({}, Label::Caption, Overflow::Wrap);
    _kiStatusLabel->setObjectName("kiStatusLabel");

    _seriesArea = imageArea(_seriesTitle = new Label({}, Label::Muted), {}, _siList);
    _keyImageArea = imageArea(_keyImageTitle = new Label({}, Label::Muted),
                              {_kiProgressBar, _kiStatusLabel}, _kiList);
    _imageAreas = column({grow(_keyImageArea), grow(_seriesArea)})->background(Theme::SURFACE);
    // The width of one picture plus a small space on either side, so the reports get all the width
    // that is left.
    _imageAreas->setFixedWidth(dp(ReportPictureCell::IMAGE_W) + 2 * dp(Theme::SPACE_S));
    return _imageAreas;
}

void ReportViewMaxi::refresh()
{
    ReportView::refresh();
    showSeat(_main, CURRENT);
    showSeat(_prior, PRIOR);
    const StudyPtr study = mainStudy();
    // Shown only for a main study that was moved and has not yet fully reached the server; a study
    // that was not moved never shows it.
    _studyCMoveIndicationGroup->setVisible(study && study->wasMoved && !study->isLoadedOnServer);
    showImageAreas();
}

void ReportViewMaxi::showSeat(const Seat& seat, const QString& role)
{
    const StudyPtr study = seat.panel->study();
    seat.frame->setVisible(bool(study));
    if (!study)
        return;
    // Role and accent only help to tell two reports apart, so without prior data both are left
    // out.
    const bool hasChoice = bool(priorReportData());
    const bool isMarked = hasChoice && seat.panel == selectedReportPanel();
    QStringList parts{hasChoice ? role : QString(),
                      seat.panel->showsPathology() ? "Pathology report" : "Radiology report",
                      study->studyDescription};
    // Drops the empty role and an empty description, which would otherwise leave stray separators.
    // A main study described as "CHEST" reads "Current  ·  Radiology report  ·  CHEST" beside a
    // prior, and "Radiology report  ·  CHEST" alone.
    parts.removeAll(QString());
    seat.heading->setText(parts.join("  ·  "))->setColor(isMarked ? Theme::accent() : Theme::MUTED);
    seat.frame->border(isMarked ? Theme::accent() : Theme::LINE);
}

void ReportViewMaxi::showImageAreas()
{
    const SeriesPtr keyImages = keyImageSeries();
    // They stand next to the prior report, but are always the main study's.
    _seriesTitle->setText(priorReportData() ? "Current series" : "Series");
    _keyImageTitle->setText(priorReportData() ? "Current key images" : "Key images");
    _siList->setDataProvider(seriesListData());
    // Null clears the list when there is no key image series, so pictures of an earlier one do not
    // stay in it.
    _kiList->setDataProvider(keyImages ? keyImages->loadedImagesInfoList : nullptr);
    _seriesArea->setVisible(bool(seriesListData()));
    _keyImageArea->setVisible(bool(keyImages));
    _imageAreas->setVisible(keyImages || seriesListData());
    if (!keyImages)
        return;
    const int loaded = keyImages->loadedImagesInfoList->size();
    const QString status = keyImages->status;
    _kiProgressBar->setProgress(loaded, keyImages->imagesNum);
    _kiProgressBar->setVisible(status == Status::LOADING);
    // With 3 images loaded out of 8 this reads "3 of 8 loaded", and the label disappears when the
    // eighth arrives.
    _kiStatusLabel->setText(
        status == Status::ERROR
            ? keyImages->loadingInfo.get()
            : QString("%1 of %2 loaded").arg(loaded).arg(keyImages->imagesNum.get()));
    _kiStatusLabel->setColor(status == Status::ERROR ? Theme::ERROR : Theme::MUTED);
    _kiStatusLabel->setVisible(loaded < keyImages->imagesNum);
}

ReportViewMini::ReportViewMini()
    : ReportView(TYPE, IS::getReportViewLogoMini(AppBuild::buildType)),
      _dropDown(new CalloutButton(Icon{"more_vert"}, "More")),
      _keyImages(Bar::text("Key Images", [this] { dispatchEvent(this, ViewEvent::VIEW_IMAGES); })),
      _series(Bar::text("Series", [this] { dispatchEvent(this, ViewEvent::VIEW_SERIES); })),
      _switches(grid(2, {_panelChoice.add(CURRENT, CURRENT, Skins::segment),
                         _panelChoice.add(PRIOR, PRIOR, Skins::segment)})),
      _panelStack(stack({mainReportPanel(), priorReportPanel()}))
{
    // The menu is filled here and not in the initialiser list, because it also takes _keyImages
    // and _series, which must exist by then.
    _dropDown->setDropDown(new Scroller(makeMenuGroup()));
    setNavigationContent({commands().back, _dropDown, commands().menu});
    setActionContent({});
    // refresh() sets the value of this switch as well. Should that call come back here, the panel
    // is already selected and setSelectedReportPanel() stops without another refresh.
    _panelChoice.onChange([this](const QString& role) {
        setSelectedReportPanel(role == PRIOR ? priorReportPanel() : mainReportPanel());
    });
    _switches->gap(dp(Theme::SPACE_XS))->padding(dp(Theme::SPACE_S))->background(Theme::SURFACE);
    setContent(column({_switches, grow(_panelStack)}));
}

QWidget* ReportViewMini::makeMenuGroup()
{
    const Commands& c = commands();
    // The order here is the order in the menu. The glyph for the reviewed entry is only a start
    // value, since the base refresh() replaces it with a ticked or empty box.
    const std::pair<Button*, const char*> entries[] = {
        {c.reviewed, "check_box_outline_blank"},
        {c.fax, "print"},
        {c.share, "share"},
        {c.priorReportsButton, "history"},
        {c.viewRadRepButton, "description"},
        {c.viewPathRepButton, "biotech"},
        {c.images, "photo_library"},
        {_keyImages, "vpn_key"},
        {_series, "view_list"},
    };
    Box* menu = column()->named("menuGroup");
    for (const auto& [entry, glyph] : entries)
        menu->add(
            entry->setSkin(Skins::choice)->setIcon(Icon{glyph})->setFontSize(Theme::TYPE_BODY));
    // Fax and the two report kinds change the panel underneath, so the menu has to close to reveal
    // the result.
    for (Button* entry : {c.reviewed, c.fax, c.viewRadRepButton, c.viewPathRepButton})
        entry->onClick([this] { _dropDown->closeDropDown(); });
    return menu;
}

bool ReportViewMini::menuOpened() const
{
    return _dropDown->isDropDownOpen();
}

void ReportViewMini::refresh()
{
    // The base goes first and settles the commands; what follows only reads the selection.
    ReportView::refresh();
    setTitle(selectedReportPanel()->showsPathology() ? "Pathology Report" : "Report");
    _panelStack->showOnly(selectedReportPanel());
    // Keeps the switch right when the selection changed without it, for example when the prior
    // data was removed and the main panel took over.
    _panelChoice.setSelectedValue(selectedReportPanel() == mainReportPanel() ? CURRENT : PRIOR);
    _switches->setVisible(bool(priorReportData()));
    // These two open the main study's pictures, which would pass for the prior's.
    const bool isMain = selectedReportPanel() == mainReportPanel();
    // Each entry also needs its own data: with the main report selected and only a series list
    // present, Series is enabled and Key Images is not.
    _keyImages->setEnabled(isMain && keyImageSeries());
    _series->setEnabled(isMain && seriesListData());
}

/*
 * Lays out the main menus from the entries in Features. The generic menus fill a grid with tiles
 * whose side updateMenuItemsSize() derives from the view's shorter side. The branded menus use
 * tiles of fixed size with a text below each, and change the number of columns with the
 * orientation instead. In both, tileFor() connects a tile to its feature, and the menu itself
 * sends the event.
 */
#include "views/menu/MainMenuViews.h"

#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Theme.h"
#include "records/core/AppBuild.h"
#include "skins/Brand.h"
#include "views/core/Backdrop.h"
#include "views/menu/Features.h"
#include "views/menu/MenuItems.h"

using namespace Features;

namespace {

// The generic menus. The gap between their tiles is in device pixels at every density.
constexpr int TILE_GAP = 6;
constexpr int FRAME_PAD = 35;
constexpr int MENU_PAD = 30;
constexpr int PHONE_PAD = 6;
constexpr QSize CREDIT{185, 30};
constexpr int TITLE_HEIGHT = 32;

// Lengths are passed through dp() where they are used, except the font size and the logo's size,
// which are handed over as they are. `logoShare` is the share of the stage that spanningLogo()
// receives.
struct BrandedSizes {
    QSize item;
    QSize signOutItem;
    int tipFontSize;
    QSize logo;
    double logoShare;
    int tileGap;
};
constexpr BrandedSizes TABLET_SIZES{{120, 130}, {100, 130}, 12, {338, 80}, 0.44, Theme::SPACE_L};
constexpr BrandedSizes PHONE_SIZES{{70, 70}, {60, 60}, 14, {208, 48}, 0.65, Theme::SPACE_M};
constexpr int TIP_GAP = 10;

template <class Tile>
Tile* tileFor(const Feature& feature, View* menu)
{
    auto* tile = new Tile(feature.caption, feature.icon);
    // Captures the feature by value: the reference points into an initializer list that is gone
    // before the first click.
    tile->onClick([=] { feature.raise(menu); })->setObjectName(feature.name);
    // Decided at compile time, so tile classes that do not derive from FilledMenuItem need no
    // setBackgroundColor().
    if constexpr (std::is_base_of_v<FilledMenuItem, Tile>)
        tile->setBackgroundColor(Theme::SURFACE);
    return tile;
}

Box* tileGrid(int columns, std::initializer_list<Feature> features, View* menu)
{
    Box* tiles = grid(columns)->gap(TILE_GAP)->named("mainMenuGroup");
    for (const Feature& feature : features)
        tiles->add(tileFor<MenuItemV>(feature, menu));
    return tiles;
}

// `side` is already in device pixels and must not go through dp() again.
void setTileSide(const Box* tiles, int side)
{
    for (QWidget* tile : tiles->items())
        tile->setFixedSize(side, side);
}

void drawEditionEmblem(QPainter& painter, const QRectF& box, const QColor&)
{
    // Looks the brand up at each painting, so the emblem follows the current build type.
    Brands::of(AppBuild::buildType).paintEmblem(painter, box);
}

Box* titleGroup()
{
    Box* title = row({new Picture(Art{drawEditionEmblem, Theme::ICON, Theme::ICON}),
                      new Label("Main Menu", Label::Title)});
    title->setFixedHeight(dp(TITLE_HEIGHT));
    return title->gap(dp(Theme::SPACE_S))
        ->padding(dp(Theme::SPACE_S), 0)
        ->named("mainMenuLabelGroup");
}

Picture* credit()
{
    auto* picture = new Picture(IS::poweredByTanix_155x12);
    picture->setObjectName("tanIxLogo");
    return picture;
}

Box* brandedTile(const Feature& feature, bool tablet, View* menu)
{
    const BrandedSizes& sizes = tablet ? TABLET_SIZES : PHONE_SIZES;
    // Comparing the function pointers is enough, since each event has its own raise().
    const bool signsOut = feature.raise == SIGN_OUT.raise;
    MenuItem* tile = nullptr;
    if (signsOut)
        tile = tablet ? tileFor<MenuItem2S>(feature, menu) : tileFor<MenuItem2SMini>(feature, menu);
    else
        tile = tablet ? tileFor<MenuItem2>(feature, menu) : tileFor<MenuItem2Mini>(feature, menu);
    if (!tablet) {
        // The caption stands under the tile.
        tile->setText({})->setAccessibleName(feature.caption);
    }
    const QSize size = signsOut ? sizes.signOutItem : sizes.item;
    tile->setFixedSize(dp(size.width()), dp(size.height()));

    Label* tip =
        (new Label(tablet ? feature.explanation : feature.caption))->setFontSize(sizes.tipFontSize);
    tip->setColor(tablet ? Theme::MUTED : Theme::TEXT)->centred();
    // The cell has the height of an ordinary tile even around the smaller sign-out one, 60 in a
    // cell of 70 on a phone, so that the texts of a row stay level.
    return column({cell(stack({tile})).height(dp(sizes.item.height())), tip})->gap(dp(TIP_GAP));
}

} // namespace

MainMenuView::MainMenuView(Word type) : TypedView(type)
{
    setActionBarVisible(false);
    setNavigationContent({});
    setActionContent({});
}

MainMenuViewMaxi::MainMenuViewMaxi()
    : MainMenuView(TYPE),
      _tiles(tileGrid(
          3, {SEARCH, REVIEWED, COMPLETED, SCHEDULED, RELOAD, VIEWER, SETTINGS, CONFERENCE}, this))
{
    // The ninth cell of the grid holds two flat tiles, Help above Sign Out. setTileSide() sizes
    // this column as if it were one tile.
    _tiles->add(
        column({grow(tileFor<MenuItemH>(HELP, this)), grow(tileFor<MenuItemH>(SIGN_OUT, this))})
            ->gap(TILE_GAP));
    const int pad = dp(FRAME_PAD);
    _frame = column(
        {_tiles, cell(credit()).size(dp(CREDIT.width()), dp(CREDIT.height())).alignX(Align::End)});
    _frame->padding(pad, pad, pad, 0)
        ->background({}, 2 * dp(Theme::RADIUS))
        ->border(Theme::LINE)
        ->named("frameRect");

    // The title straddles the frame's top edge.
    Box* framed = column({_frame})->padding(0, dp(TITLE_HEIGHT) / 2);
    // The title's own background covers the border line behind it. The frame starts half the
    // title's height down, 16 of 32, which puts the line at the title's middle.
    Box* title = row({titleGroup()->background(Theme::BACKGROUND)})->padding(dp(MENU_PAD), 0);
    setContent(stack({centered(stack({framed, cell(title).align(Align::Start, Align::Start)}))}));
}

// With one pixel per dp, a view of 1024 by 768 gives inner = 768 - 2 * 65 = 638, tiles of (638 -
// 12) / 3 = 208 and a frame of 638 + 70 = 708. The lower bounds of 0 keep a view that is still
// tiny from producing negative sizes.
void MainMenuViewMaxi::updateMenuItemsSize()
{
    const int inner = std::min(width(), height()) - 2 * dp(FRAME_PAD + MENU_PAD);
    setTileSide(_tiles, std::max((inner - 2 * TILE_GAP) / 3, 0));
    const int side = std::max(inner + 2 * dp(FRAME_PAD), 0);
    _frame->setFixedSize(side, side);
}

MainMenuViewMini::MainMenuViewMini()
    : MainMenuView(TYPE), _tiles(tileGrid(2,
                                          {SEARCH, REVIEWED, COMPLETED, SCHEDULED, SHARED, VIEWER,
                                           CONFERENCE, RELOAD, SETTINGS, SIGN_OUT},
                                          this))
{
    Box* frame = column({centered(_tiles)})->padding(0, dp(PHONE_PAD))->named("frameRect");
    Box* header = column({titleGroup()->justify(Align::Center)})->padding(0, dp(Theme::SPACE_S));
    // Ten tiles in two columns make five rows, which can be higher than the screen, so they scroll
    // while the header stays in place.
    setContent(column({header, divider(), grow(new Scroller(frame)).shrink()}));
}

// With one pixel per dp, a view 320 wide and 480 high gives inner = 320 - 12 = 308 and tiles of
// (308 - 12) / 2 = 148. Using the shorter side keeps that size when the phone is turned.
void MainMenuViewMini::updateMenuItemsSize()
{
    const int inner = std::min(width(), height()) - 2 * dp(PHONE_PAD);
    setTileSide(_tiles, std::max((inner - 2 * TILE_GAP) / 2, 0));
}

// Serves phones and tablets alike; `tablet` selects the sizes, the tile classes and whether the
// credit stays in landscape. The logo gives up its room in landscape on both.
BrandedMainMenuView::BrandedMainMenuView(Word type, bool tablet, Art::Draw drawLogo)
    : MainMenuView(type)
{
    const BrandedSizes& sizes = tablet ? TABLET_SIZES : PHONE_SIZES;
    Box* tiles = grid(3)->named("menuGroup");
    for (const Feature& feature :
         {SEARCH, REVIEWED, COMPLETED, SCHEDULED, RELOAD, VIEWER, CONFERENCE, SETTINGS, SIGN_OUT})
        tiles->add(brandedTile(feature, tablet, this));

    QWidget* logo =
        spanningLogo({drawLogo, sizes.logo.width(), sizes.logo.height()}, sizes.logoShare);
    Box* body = column({portraitOnly(logo), tiles})->centered()->gap(2 * dp(sizes.tileGap));
    Box* page = column({grow(body), tablet ? credit() : portraitOnly(credit())});
    setContent(onBackdrop(new Scroller(page->padding(dp(Theme::SPACE_M)))));
    // The nine tiles stand three by three, except on a phone in landscape, where five columns with
    // smaller gaps reduce them to two rows.
    onOrientation([=](bool portrait) {
        const bool flat = !portrait && !tablet;
        tiles->columns(flat ? 5 : 3)->gap(dp(flat ? Theme::SPACE_S : sizes.tileGap));
    });
}

// The four menus from here on differ, apart from their TYPE, only in the tablet flag and the brand
// of the logo.
MainMenuKORVAViewMaxi::MainMenuKORVAViewMaxi()
    : BrandedMainMenuView(TYPE, true, drawWideLogo<Brands::korva>)
{
}

MainMenuTaniXViewMaxi::MainMenuTaniXViewMaxi()
    : BrandedMainMenuView(TYPE, true, drawWideLogo<Brands::tanix>)
{
}

MainMenuKORVAViewMini::MainMenuKORVAViewMini()
    : BrandedMainMenuView(TYPE, false, drawWideLogo<Brands::korva>)
{
}

MainMenuTaniXViewMini::MainMenuTaniXViewMini()
    : BrandedMainMenuView(TYPE, false, drawWideLogo<Brands::tanix>)
{
}

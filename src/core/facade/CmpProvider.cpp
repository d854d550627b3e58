/*
 * Chooses sign-in and main menu screens by edition. Each table row joins a build type to its
 * tablet and phone class; pick() finds the row and the getter takes one side of it. The share
 * screens are the same for every edition and need no build type.
 */
#include "core/facade/CmpProvider.h"

#include "records/core/AppBuild.h"

// Sign-in screens
#include "views/login/LoginViews.h"

// Main menus
#include "views/menu/MainMenuViews.h"

// Sharing
#include "views/share/ShareStudyViews.h"

#include <span>

using namespace ApplicationBuildType;

namespace {

// Both classes have the same type, so a row with tablet and phone swapped still compiles.
struct Twins {
    Word buildType;
    ViewClass maxi;
    ViewClass mini;
};

// The first row of each table also serves every edition that has no row.
constexpr Twins SIGN_IN_SCREENS[] = {
    {VELTO, viewClass<QELLoginViewMaxiV3>(), viewClass<QELLoginViewMiniV3>()},
    {TANIX, viewClass<TanixLoginViewMaxi2>(), viewClass<TanixLoginViewMini2>()},
    {VELTO_TEST, viewClass<TanixLoginViewMaxi2>(), viewClass<TanixLoginViewMini2>()},
    {DUV, viewClass<DUVLoginViewMaxi>(), viewClass<DUVLoginViewMini>()},
    {KORVA, viewClass<KORVALoginViewMaxi3>(), viewClass<KORVALoginViewMini3>()},
};

// TANIX and DUV have sign-in rows but none here, so both get the VELTO menus.
constexpr Twins MAIN_MENUS[] = {
    {VELTO, viewClass<MainMenuViewMaxi>(), viewClass<MainMenuViewMini>()},
    {VELTO_TEST, viewClass<MainMenuTaniXViewMaxi>(), viewClass<MainMenuTaniXViewMini>()},
    {KORVA, viewClass<MainMenuKORVAViewMaxi>(), viewClass<MainMenuKORVAViewMini>()},
};

// The first match wins. The table must have at least one row for front(), and must outlive the
// reference returned, as these constants do.
const Twins& pick(std::span<const Twins> table, const QString& buildType)
{
    for (const Twins& twins : table) {
        if (twins.buildType == buildType)
            return twins;
    }
    return table.front();
}

} // namespace

ViewClass CmpProvider::getLoginMaxiViewClass(const QString& buildType)
{
    return pick(SIGN_IN_SCREENS, buildType).maxi;
}

ViewClass CmpProvider::getLoginMiniViewClass(const QString& buildType)
{
    return pick(SIGN_IN_SCREENS, buildType).mini;
}

ViewClass CmpProvider::getMainMenuViewMaxi(const QString& buildType)
{
    return pick(MAIN_MENUS, buildType).maxi;
}

ViewClass CmpProvider::getMainMenuViewMini(const QString& buildType)
{
    return pick(MAIN_MENUS, buildType).mini;
}

ViewClass CmpProvider::getShareStudyViewMaxi()
{
    return viewClass<ShareStudyViewMaxi2>();
}

ViewClass CmpProvider::getShareStudyViewMini()
{
    return viewClass<ShareStudyViewMini2>();
}

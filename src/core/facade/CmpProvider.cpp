#include "core/facade/CmpProvider.h"

#include "records/core/AppBuild.h"

// Sign-in screens

// Main menus

#include <span>

using namespace ApplicationBuildType;

namespace {

struct Twins {
    Word buildType;
    ViewClass maxi;
    ViewClass mini;
};

// The first row of each table also serves every edition that has no row.
constexpr Twins SIGN_IN_SCREENS[] = {
    {VELTO}, {TANIX}, {VELTO_TEST}, {DUV}, {KORVA},
};

constexpr Twins MAIN_MENUS[] = {
    {VELTO},
    {VELTO_TEST},
    {KORVA},
};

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

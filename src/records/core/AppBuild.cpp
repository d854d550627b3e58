/*
 * Maps an application id to a build type, and a build type to its row of edition settings, by
 * searching two constant tables from the top. An id without a row gives NONE, which no edition
 * carries, so Edition::of then falls back to its first row. The reset methods return the static
 * mirrors to their initial values.
 */
#include "records/core/AppBuild.h"

#include "platform/device/Platform.h"

#include <algorithm>

using namespace ApplicationBuildType;

namespace {

constexpr Word VELTO_TERMS{"assets/data/QEL_APP_TOU.txt"};
constexpr Word VELTO_AGREEMENT{"assets/data/HIPAA_agreement.txt"};
constexpr Word TANIX_TERMS{"assets/data/Tanix_APP_TOU.txt"};
constexpr Word TANIX_AGREEMENT{"assets/data/Tanix_HIPAA_agreement.txt"};
constexpr Word KORVA_TERMS{"assets/data/KORVA_APP_TOU.txt"};
constexpr Word KORVA_AGREEMENT{"assets/data/KORVA_HIPAA_agreement.txt"};

// clang-format off
constexpr Edition EDITIONS[] = {
    // build type  server        secure ordering multi  terms        agreement
    {VELTO,      VELTO,        true,  false, true,  VELTO_TERMS, VELTO_AGREEMENT},
    {VELTO_TEST, Word{"test"}, false, false, true,  TANIX_TERMS, TANIX_AGREEMENT},
    {VELTO_CDS,  VELTO,        true,  true,  false, VELTO_TERMS, VELTO_AGREEMENT},
    {TANIX,      TANIX,        true,  true,  false, TANIX_TERMS, TANIX_AGREEMENT},
    {DUV,        DUV,          true,  true,  false, TANIX_TERMS, TANIX_AGREEMENT},
    {KORVA,      KORVA,        true,  false, true,  KORVA_TERMS, KORVA_AGREEMENT},
};
// clang-format on

struct ApplicationId {
    const char* id;
    Word edition;
    // Equals edition unless a row names a third value. The second row below, for example, gives
    // VELTO_TEST on iOS and VELTO elsewhere.
    Word editionOnIos = edition;
};

constexpr ApplicationId APPLICATION_IDS[] = {
    {"com.mobile.velto", VELTO},
    {"com.vantorilabs.38QK2071TZ", VELTO, VELTO_TEST},
    {"com.vantorilabs.QELDEV", VELTO_TEST},
    {"com.vantorilabs.QELCDS", VELTO_CDS},
    {"com.vantorilabs.Tanixnova", TANIX},
    {"com.vantorilabs.DUV", DUV},
    {"com.vantorilabs.KORVA-Appstore", KORVA},
    {"com.vantorilabs.KORVA-Appstore-dev", KORVA},
    {"com.korva.mobile", KORVA},
};

} // namespace

QString ApplicationBuildType::getBuildType(const QString& appId, const QString& os)
{
    for (const ApplicationId& row : APPLICATION_IDS) {
        // The whole id must match, with or without ".debug", so an id that merely begins like
        // another row's cannot be mistaken for it.
        if (appId == row.id || appId == QString(row.id) + ".debug")
            return os == Platform::IOS ? row.editionOnIos : row.edition;
    }
    return NONE;
}

const Edition& Edition::of(const QString& buildType)
{
    const auto found = std::ranges::find(
        EDITIONS, buildType, [](const Edition& edition) { return QString(edition.buildType); });
    // The velto row must stay first in EDITIONS, because unknown build types, NONE included,
    // receive it.
    return found == std::end(EDITIONS) ? EDITIONS[0] : *found;
}

void AppBuild::reset()
{
    buildType = NONE;
    hasCDS = hasOrderExam = false;
    useSSLSyncConnection = true;
}

void AppData::reset()
{
    selectServers = searchAllServers = faxEnabled = keyImagesEnabled = false;
    qrAnyRefPhysician = true;
}

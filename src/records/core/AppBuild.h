// The editions of the application, and the mirrors of the running edition and of the user's rights
// for code that has no access to the models.
#pragma once

#include "platform/base/Word.h"

#include <QString>

namespace ApplicationBuildType {
inline constexpr Word NONE{"none"};
inline constexpr Word VELTO{"velto"};
inline constexpr Word VELTO_TEST{"veltoTest"};
inline constexpr Word VELTO_CDS{"veltoCDS"};
inline constexpr Word TANIX{"tanix"};
inline constexpr Word DUV{"duv"};
inline constexpr Word KORVA{"korva"};

// The edition of an application id on a platform, or NONE.
QString getBuildType(const QString& appId, const QString& os);
} // namespace ApplicationBuildType

// Everything but the screens and the art in which one edition differs from another.
struct Edition {
    Word buildType;
    Word server; // The name of its host in the descriptor.
    bool secure;
    bool ordering; // Order exam and decision support.
    bool multiServerMoves;
    Word termsOfUseFile;
    Word agreementFile;

    // An unknown build type gives the velto edition.
    static const Edition& of(const QString& buildType);
};

struct AppBuild {
    static inline QString buildType = ApplicationBuildType::NONE;
    static inline bool hasCDS = false;
    static inline bool hasOrderExam = false;
    static inline bool useSSLSyncConnection = true;

    static void reset();
};

// The rights outlive sign-out; the next sign-in overwrites them.
struct AppData {
    static inline bool selectServers = false;
    static inline bool searchAllServers = false;
    static inline bool qrAnyRefPhysician = true;
    static inline bool faxEnabled = false;
    static inline bool keyImagesEnabled = false;

    static void reset();
};

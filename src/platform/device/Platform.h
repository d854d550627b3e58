// What the application knows about the system it runs on and about itself.
#pragma once

#include "platform/base/Word.h"

namespace Platform {
inline constexpr Word WINDOWS{"windows"};
inline constexpr Word LINUX{"linux"};
inline constexpr Word MAC_OS{"macos"};
inline constexpr Word ANDROID{"android"};
inline constexpr Word IOS{"ios"};
inline constexpr Word UNKNOWN{"unknown"};

QString os();
} // namespace Platform

/// The texts of the application descriptor. A missing element is empty.
namespace DescriptorParser {
QString appId();
QString appVer();
QString appVerLabel();
QString appName();
/// The host of the server of that name.
QString host(const QString& server);
} // namespace DescriptorParser

// The name under which the tool state of each viewer panel is registered.
#pragma once

#include "platform/base/Word.h"

#include <optional>

namespace TService {
inline constexpr Word PROXY_NAME_DELIMITER{"_"};
inline constexpr Word DEFAULT_KEY{"0"};

QString getToolProxyNameByKey(const QString& key);
/// Nothing for the name of any other model.
std::optional<QString> getToolProxyKeyByName(const QString& name);
} // namespace TService

/*
 * Builds a tool proxy's name from a panel key and reads the key back, with the default key left
 * out of the name.
 */
#include "services/help/TService.h"

#include <QStringList>

namespace {

constexpr Word TOOLS_PROXY{"ToolsProxy"};

} // namespace

QString TService::getToolProxyNameByKey(const QString& key)
{
    return key == DEFAULT_KEY ? TOOLS_PROXY : TOOLS_PROXY + PROXY_NAME_DELIMITER + key;
}

std::optional<QString> TService::getToolProxyKeyByName(const QString& name)
{
    const QStringList pieces = name.split(PROXY_NAME_DELIMITER);
    if (pieces.first() != TOOLS_PROXY)
        return std::nullopt;
    // "ToolsProxy" alone has no second piece and gives "0"; "ToolsProxy_2" gives "2".
    return pieces.value(1, DEFAULT_KEY);
}

// The name under which the mediator of each image panel of the tablet viewer is registered.
#pragma once

#include "platform/base/Word.h"

#include <QStringList>

#include <optional>

namespace VService {

inline constexpr Word IPM_PREFIX{"ImagePanelMediator"};
inline constexpr Word MEDIATOR_NAME_DELIMITER{"_"};
inline constexpr Word DEFAULT_KEY{"0"};

inline QString getIPMNameByKey(const QString& key)
{
    return IPM_PREFIX + (MEDIATOR_NAME_DELIMITER + key);
}

/// Nothing for the name of any other mediator.
inline std::optional<QString> getIPMKeyByName(const QString& name)
{
    const QStringList pieces = name.split(MEDIATOR_NAME_DELIMITER);
    if (pieces.size() < 2 || pieces.first() != IPM_PREFIX)
        return std::nullopt;
    return pieces[1];
}

} // namespace VService

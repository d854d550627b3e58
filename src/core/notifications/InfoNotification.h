// Titled information, shown by the screen that is on top.
#pragma once

#include "platform/base/Word.h"
#include "platform/bus/Notification.h"

#include <QStringList>

namespace InfoNotificationType {
inline constexpr Word WARNING{"warning"};
}

struct InfoNotificationData {
    QString title;
    QString text;
    QStringList destination;

    bool isIntendedForMe(const QString& id) const { return destination.contains(id); }
};

namespace InfoNotification {
/// Type: an InfoNotificationType value.
inline constexpr Notification<InfoNotificationData> SHOW_INFO{"showInfo"};
} // namespace InfoNotification

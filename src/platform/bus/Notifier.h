#pragma once

#include "platform/bus/Notification.h"

class Facade;

/// What the facade, proxies, mediators and commands have in common: they can send notifications.
class Notifier {
public:
    Notifier() = default;
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;
    virtual ~Notifier() = default;

    /// Returns after the command and all listeners have run. `type` addresses one of several like
    /// receivers; empty means all. The body is a copy, which handlers cannot pull away.
    template <class Body>
    static void sendNotification(Notification<Body> notification,
                                 std::type_identity_t<Body> body = {}, QString type = {})
    {
        send(notification.name, &body, type);
    }

protected:
    static Facade& facade();

private:
    static void send(std::string_view name, const void* body, const QString& type);
};

#pragma once

#include "platform/base/Word.h"
#include "platform/bus/Notifier.h"
#include "platform/ui/Events.h"

/// A named go-between of one screen and the bus. Whatever it subscribes to through listen() and
/// on() ends when it is removed.
class Mediator : public Notifier {
public:
    explicit Mediator(QString name) : _name(std::move(name)) {}

    const QString& mediatorName() const { return _name; }

protected:
    friend class Facade;
    virtual void onRegister() {}
    virtual void onRemove() {}

    /// The handler takes (body, type), (body) or (); for a notification without body, (type) or ().
    template <class Body, class Function>
    void listen(Notification<Body> notification, Function handler)
    {
        listenTo(notification.name, Dispatcher::erase<Body>(std::move(handler)));
    }

    /// The handler takes (data, info), (data) or (); for an event without data, (info) or ().
    template <class Data, class Function>
    void on(const QObject* source, Event<Data> event, Function handler)
    {
        keep(addEventListener(source, event, std::move(handler)));
    }

    template <class... Args, class Function>
    void on(Signal<Args...>& signal, Function handler)
    {
        keep(signal.connect(std::move(handler)));
    }

    void keep(Subscription subscription) { _subscriptions += std::move(subscription); }

private:
    void listenTo(std::string_view name, Dispatcher::Handler handler);

    QString _name;
    Subscriptions _subscriptions;
};

#pragma once

#include "platform/bus/Command.h"
#include "platform/bus/Mediator.h"
#include "platform/bus/Proxy.h"

#include <QStringList>

/// The notification bus with its three registries: proxies, mediators and commands. One exists at a
/// time. A removed proxy or mediator is deleted on the next turn of the event loop, so it may
/// remove itself.
class Facade : public Notifier {
public:
    Facade();
    /// Destroys what is registered, the newest first, without onRemove() or any notification.
    ~Facade() override;

    /// Null while there is none.
    static Facade* current();

    /// Builds and registers a proxy, in place of any other of its name.
    template <class T, class... Args>
    T* registerProxy(Args&&... args)
    {
        return static_cast<T*>(registerProxy(std::make_shared<T>(std::forward<Args>(args)...)));
    }
    Proxy* registerProxy(std::shared_ptr<Proxy> proxy);
    void removeProxy(const QString& name);
    Proxy* findProxy(const QString& name) const;
    /// Null when nothing of that name and type is registered. T may be an interface.
    template <class T>
    T* retrieveProxy(const QString& name = T::NAME) const
    {
        return dynamic_cast<T*>(findProxy(name));
    }
    QStringList proxyNames() const;

    /// Builds and registers a mediator, in place of any other of its name.
    template <class T, class... Args>
    T* registerMediator(Args&&... args)
    {
        return static_cast<T*>(registerMediator(std::make_shared<T>(std::forward<Args>(args)...)));
    }
    Mediator* registerMediator(std::shared_ptr<Mediator> mediator);
    void removeMediator(const QString& name);
    Mediator* findMediator(const QString& name) const;
    template <class T>
    T* retrieveMediator(const QString& name = T::NAME) const
    {
        return dynamic_cast<T*>(findMediator(name));
    }
    QStringList mediatorNames() const;

    /// A notification has one command; binding another replaces it.
    template <class C, class Body>
    void registerCommand(Notification<Body> notification)
    {
        bind(notification.name, [](std::string_view name, const void* body, const QString& type) {
            Command::run<C>(*static_cast<const Body*>(body), type, name);
        });
    }
    template <class Body>
    void removeCommand(Notification<Body> notification)
    {
        bind(notification.name, nullptr);
    }
    bool hasCommand(std::string_view name) const;

    /// Listens as a mediator does, for as long as the subscription is kept.
    template <class Body, class Function>
    Subscription listen(Notification<Body> notification, Function handler)
    {
        return listenTo(notification.name, Dispatcher::erase<Body>(std::move(handler)));
    }

    /// Keeps an object, such as a request that must outlive its owner, until it is released or the
    /// application ends. A released object is deleted on the next turn of the event loop.
    void retain(std::shared_ptr<void> object);
    void release(const void* object);

private:
    friend class Notifier;
    friend class Mediator;
    using Runner = void (*)(std::string_view name, const void* body, const QString& type);

    void bind(std::string_view name, Runner runner);
    Subscription listenTo(std::string_view name, Dispatcher::Handler handler);
    void deliver(std::string_view name, const void* body, const QString& type);
    void deleteLater(std::shared_ptr<void> object);

    Dispatcher _listeners;
    std::map<std::string_view, Runner> _commands;
    std::vector<std::shared_ptr<Proxy>> _proxies;
    std::vector<std::shared_ptr<Mediator>> _mediators;
    std::vector<std::shared_ptr<void>> _retained;
    std::vector<std::shared_ptr<void>> _removed;
    Subscription _sweep;
    bool _closing = false;
};

/*
 * Owns the registered objects and passes each notification first to its command, then to the
 * listeners. Senders reach the one facade through a file-wide pointer, set by the constructor and
 * cleared at the end of the destructor. Objects that leave a registry move to `_removed` and die
 * in a later sweep, so code still running inside them can finish.
 */
#include "platform/bus/Facade.h"

#include "platform/base/Timer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

Facade* currentFacade = nullptr;

// Moves the owner of `object` out of the list, or returns null if it is not there. A null
// `object`, as from a failed find, matches nothing, because registered pointers are never null.
template <class T>
std::shared_ptr<T> take(std::vector<std::shared_ptr<T>>& objects, const void* object)
{
    const auto found = std::ranges::find(objects, object, &std::shared_ptr<T>::get);
    if (found == objects.end())
        return nullptr;
    auto taken = std::move(*found);
    objects.erase(found);
    return taken;
}

/// One at a time, so that each destructor finds the registry in order.
template <class T>
void destroyNewestFirst(std::vector<std::shared_ptr<T>>& objects)
{
    while (!objects.empty()) {
        const auto last = std::move(objects.back());
        objects.pop_back();
    }
}

} // namespace

Facade& Notifier::facade()
{
    if (!currentFacade)
        throw std::logic_error("There is no facade");
    return *currentFacade;
}

// Unlike facade(), this does not throw without a facade; the notification is dropped.
void Notifier::send(std::string_view name, const void* body, const QString& type)
{
    if (currentFacade)
        currentFacade->deliver(name, body, type);
}

void Mediator::listenTo(std::string_view name, Dispatcher::Handler handler)
{
    keep(facade().listenTo(name, std::move(handler)));
}

void Command::keepAlive()
{
    // Needs a command owned by a shared_ptr, as run() makes it.
    facade().retain(shared_from_this());
}

void Command::release()
{
    facade().release(this);
}

Facade::Facade()
{
    // If this throws, the destructor does not run, so the pointer to the existing facade is kept.
    if (currentFacade)
        throw std::logic_error("There is a facade already");
    currentFacade = this;
}

Facade::~Facade()
{
    // From here on deliver() does nothing, but facade() still works for the destructors. Mediators
    // go before the proxies they may use. `_removed` is emptied a second time because those
    // destructors may have released or removed further objects.
    _closing = true;
    destroyNewestFirst(_removed);
    destroyNewestFirst(_mediators);
    destroyNewestFirst(_retained);
    destroyNewestFirst(_proxies);
    destroyNewestFirst(_removed);
    currentFacade = nullptr;
}

Facade* Facade::current()
{
    return currentFacade;
}

Proxy* Facade::registerProxy(std::shared_ptr<Proxy> proxy)
{
    // The old proxy gets its onRemove() before the new one is listed. The new one is listed before
    // its onRegister(), which can therefore already find it by name.
    removeProxy(proxy->proxyName());
    _proxies.push_back(proxy);
    proxy->onRegister();
    return proxy.get();
}

void Facade::removeProxy(const QString& name)
{
    if (const auto proxy = take(_proxies, findProxy(name))) {
        deleteLater(proxy);
        proxy->onRemove();
    }
}

Proxy* Facade::findProxy(const QString& name) const
{
    const auto found = std::ranges::find(_proxies, name, &Proxy::proxyName);
    return found == _proxies.end() ? nullptr : found->get();
}

QStringList Facade::proxyNames() const
{
    QStringList names;
    for (const auto& proxy : _proxies)
        names << proxy->proxyName();
    return names;
}

Mediator* Facade::registerMediator(std::shared_ptr<Mediator> mediator)
{
    removeMediator(mediator->mediatorName());
    _mediators.push_back(mediator);
    mediator->onRegister();
    return mediator.get();
}

void Facade::removeMediator(const QString& name)
{
    if (const auto mediator = take(_mediators, findMediator(name))) {
        deleteLater(mediator);
        // Subscriptions end first, so the mediator does not hear notifications that its own
        // onRemove() sends.
        mediator->_subscriptions.clear();
        mediator->onRemove();
    }
}

Mediator* Facade::findMediator(const QString& name) const
{
    const auto found = std::ranges::find(_mediators, name, &Mediator::mediatorName);
    return found == _mediators.end() ? nullptr : found->get();
}

QStringList Facade::mediatorNames() const
{
    QStringList names;
    for (const auto& mediator : _mediators)
        names << mediator->mediatorName();
    return names;
}

bool Facade::hasCommand(std::string_view name) const
{
    return _commands.contains(name);
}

void Facade::retain(std::shared_ptr<void> object)
{
    // Retaining twice counts once, so a single release is enough.
    if (std::ranges::find(_retained, object) == _retained.end())
        _retained.push_back(std::move(object));
}

void Facade::release(const void* object)
{
    if (auto released = take(_retained, object))
        deleteLater(std::move(released));
}

void Facade::bind(std::string_view name, Runner runner)
{
    // The map stores the view, not the characters, so the text of a bound name must outlive its
    // entry.
    if (runner)
        _commands[name] = runner;
    else
        _commands.erase(name);
}

Subscription Facade::listenTo(std::string_view name, Dispatcher::Handler handler)
{
    return _listeners.listen(name, std::move(handler));
}

void Facade::deliver(std::string_view name, const void* body, const QString& type)
{
    if (_closing)
        return;
    // The command may rebind or remove its own name, as the iterator is not used after the call.
    if (const auto command = _commands.find(name); command != _commands.end())
        command->second(name, body, type);
    _listeners.dispatch(name, body, type);
}

void Facade::deleteLater(std::shared_ptr<void> object)
{
    // Only the first object schedules a sweep; later ones join it. The sweep empties the list
    // before destroying anything, so an object released by a destructor finds it empty and
    // schedules a new sweep.
    if (_removed.empty())
        _sweep = callLater([this] { const auto swept = std::exchange(_removed, {}); });
    _removed.push_back(std::move(object));
}

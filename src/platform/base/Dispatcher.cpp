/*
 * Routes each message to the signal of its name; unknown names are ignored.
 */
#include "platform/base/Dispatcher.h"

// The map keeps only a view of `name`, so its characters must outlive the dispatcher.
Subscription Dispatcher::listen(std::string_view name, Handler handler)
{
    return _signals[name].connect(std::move(handler));
}

bool Dispatcher::hasListeners(std::string_view name) const
{
    const auto found = _signals.find(name);
    return found != _signals.end() && found->second.hasListeners();
}

void Dispatcher::dispatch(std::string_view name, const void* body, const QString& text) const
{
    if (const auto found = _signals.find(name); found != _signals.end())
        found->second(body, text);
}

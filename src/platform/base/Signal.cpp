/*
 * Shares each listener between the signal and its subscription, so that either may go first.
 */
#include "platform/base/Signal.h"

#include <utility>

struct SignalBase::Listener : Cancellable {
    SignalBase* signal = nullptr;
    Handler handler;

    void cancel() override
    {
        if (SignalBase* owner = std::exchange(signal, nullptr))
            std::erase_if(owner->_listeners, [this](const auto& it) { return it.get() == this; });
    }
};

SignalBase::~SignalBase()
{
    // A subscription that outlives the signal then has nothing to cancel.
    for (const auto& listener : _listeners)
        listener->signal = nullptr;
}

Subscription SignalBase::add(Handler handler)
{
    const auto listener = std::make_shared<Listener>();
    listener->signal = this;
    listener->handler = std::move(handler);
    _listeners.push_back(listener);
    return Subscription(listener);
}

void SignalBase::notify(const void* arguments) const
{
    // The copy keeps the listeners alive and the loop independent of this signal, which a handler
    // may change or destroy.
    const auto snapshot = _listeners;
    for (const auto& listener : snapshot) {
        if (listener->signal)
            listener->handler(arguments);
    }
}

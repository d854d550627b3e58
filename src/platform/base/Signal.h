// A list of callbacks. A handler may connect, disconnect, or destroy the signal's owner.
#pragma once

#include "platform/base/Subscription.h"

#include <functional>
#include <tuple>
#include <type_traits>

/// The part of Signal that does not depend on its arguments.
class SignalBase {
public:
    using Handler = std::function<void(const void* arguments)>;

    SignalBase() = default;
    /// Listeners belong to one object, so a copy starts without any and assignment keeps its own.
    SignalBase(const SignalBase&) {}
    SignalBase& operator=(const SignalBase&) { return *this; }
    ~SignalBase();

    bool hasListeners() const { return !_listeners.empty(); }

protected:
    Subscription add(Handler handler);
    void notify(const void* arguments) const;

private:
    struct Listener;
    std::vector<std::shared_ptr<Listener>> _listeners;
};

/// Handlers take all of the arguments or none, and run in the order of connection. One connected
/// during a delivery waits for the next; one cancelled during a delivery is skipped.
template <class... Args>
class Signal : public SignalBase {
public:
    template <class Function>
    Subscription connect(Function function)
    {
        return add([function = std::move(function)](const void* arguments) mutable {
            if constexpr (std::is_invocable_v<Function&, const Args&...>)
                std::apply(function, *static_cast<const std::tuple<Args...>*>(arguments));
            else
                function();
        });
    }

    /// Connects for as long as `owner` lives.
    template <class Function>
    void connect(const QObject* owner, Function function)
    {
        tieTo(owner, connect(std::move(function)));
    }

    void operator()(Args... args) const
    {
        const std::tuple<Args...> arguments(std::forward<Args>(args)...);
        notify(&arguments);
    }
};

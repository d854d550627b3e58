// Named messages with a typed body and a short text: what notifications and view events share.
#pragma once

#include "platform/base/Signal.h"

#include <QString>

#include <map>
#include <string_view>
#include <variant>

/// The body of a message that has none.
struct NoBody {};

namespace DispatchDetail {

/// Converts to T and to nothing else, so that a handler of an int is not handed a bool.
template <class T>
struct Exactly {
    template <std::same_as<T> U>
    operator U() const;
};

template <class Function, class T>
constexpr bool TAKES = std::is_invocable_v<Function&, Exactly<T>, const QString&> ||
                       std::is_invocable_v<Function&, Exactly<T>>;

template <class Function, class Body>
struct TakesAlternative : std::false_type {
};
template <class Function, class... Ts>
struct TakesAlternative<Function, std::variant<Ts...>>
    : std::bool_constant<(TAKES<Function, Ts> || ...)> {
};

} // namespace DispatchDetail

/// Calls `function` with as much of a message as it takes: (body, text), (body) or (); for a
/// message without a body, (text) or (). Of a variant it may take one alternative, and is then
/// called only for that one.
template <class Function, class Body>
void deliverTo(Function& function, const Body& body, const QString& text)
{
    if constexpr (std::is_invocable_v<Function&, const Body&, const QString&>) {
        function(body, text);
    } else if constexpr (std::is_invocable_v<Function&, const Body&>) {
        function(body);
    } else if constexpr (std::is_same_v<Body, NoBody> && std::is_invocable_v<Function&, QString>) {
        function(text);
    } else if constexpr (DispatchDetail::TakesAlternative<Function, Body>::value) {
        const auto deliverAlternative = [&]<class T>(const T& alternative) {
            if constexpr (DispatchDetail::TAKES<Function, T>)
                deliverTo(function, alternative, text);
        };
        std::visit(deliverAlternative, body);
    } else {
        function();
    }
}

class Dispatcher {
public:
    using Handler = std::function<void(const void* body, const QString& text)>;

    /// Hides the body's type. Messages of one name must all have the same type of body.
    template <class Body, class Function>
    static Handler erase(Function function)
    {
        return [function = std::move(function)](const void* body, const QString& text) mutable {
            deliverTo(function, *static_cast<const Body*>(body), text);
        };
    }

    Subscription listen(std::string_view name, Handler handler);
    bool hasListeners(std::string_view name) const;
    void dispatch(std::string_view name, const void* body, const QString& text) const;

private:
    std::map<std::string_view, Signal<const void*, QString>> _signals;
};

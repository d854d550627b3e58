// How a screen is named, and handed its data, before it exists.
#pragma once

#include <memory>
#include <type_traits>

class View;

/// One value of any type, read back as exactly that type. Copies share the value.
class ViewData {
public:
    ViewData() = default;
    ViewData(std::nullptr_t) {}
    /// A null pointer or an empty optional counts as no data.
    template <class T>
    ViewData(T value)
    {
        if constexpr (requires {
                          *value;
                          bool(value);
                      }) {
            if (!value)
                return;
        }
        _holder = std::make_shared<Holder<T>>(std::move(value));
    }

    explicit operator bool() const { return bool(_holder); }

    /// Null when there is no data, or data of another type.
    template <class T>
    const T* get() const
    {
        const auto* holder = dynamic_cast<const Holder<T>*>(_holder.get());
        return holder ? &holder->value : nullptr;
    }

    /// The data, or an empty `T` where `get` gives null.
    template <class T>
    T value() const
    {
        const T* found = get<T>();
        return found ? *found : T{};
    }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T>
    struct Holder : HolderBase {
        explicit Holder(T held) : value(std::move(held)) {}
        T value;
    };

    std::shared_ptr<const HolderBase> _holder;
};

/// A screen class as a value; made by `viewClass<T>()`.
struct ViewClass {
    View* (*create)() = nullptr;
    bool (*isInstance)(const View*) = nullptr;

    explicit operator bool() const { return create; }
    bool operator==(const ViewClass&) const = default;
};

template <class T>
constexpr ViewClass viewClass()
{
    return {[]() -> View* { return new T; },
            [](const View* view) { return dynamic_cast<const T*>(view) != nullptr; }};
}

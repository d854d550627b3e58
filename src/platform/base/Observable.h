// Records whose fields can be followed. An observed field reads and is assigned like a plain one:
//     study->nodeID = "12";
//     _subscription = study->nodeID.onChange([this] { ... });
#pragma once

#include "platform/base/Signal.h"

#include <QString>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

/// The base of a record with `Observed` fields. Such a record has an identity and is not copied.
class Observable {
public:
    Observable() = default;
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;
    virtual ~Observable() = default;

    /// Follows every observed field of the record.
    [[nodiscard]] Subscription onChange(std::function<void()> handler);
    [[nodiscard]] Subscription onChange(const void* field, std::function<void()> handler);

protected:
    /// Tells the observers. A record that derives one field from another overrides it.
    virtual void fieldChanged(const void* field);

private:
    template <class T>
    friend class Observed;

    Signal<const void*> _fieldChanged;
};

template <class T>
concept ObservablePointer = std::is_convertible_v<T, std::shared_ptr<Observable>>;

/// Assigns the given members of one record to another, in order.
template <class Record, class... Fields>
void copyFields(const Record& source, Record& target, Fields... fields)
{
    ((target.*fields = source.*fields), ...);
}

namespace detail {
template <class T>
struct Scalar {
    Scalar(T initial) : scalar(initial) {}
    operator const T&() const { return scalar; }
    T scalar;
};
template <class T>
using ObservedBase = std::conditional_t<std::is_class_v<T>, T, Scalar<T>>;
} // namespace detail

/// A field that tells its record's observers when it is assigned a different value. Only
/// assignment is noticed, so a list or text is replaced rather than edited in place.
template <class T>
class Observed : public detail::ObservedBase<T> {
    using Base = detail::ObservedBase<T>;

public:
    explicit Observed(Observable* owner, T initial = {}) : Base(std::move(initial)), _owner(owner)
    {
    }
    /// A copy is a snapshot that belongs to no record.
    Observed(const Observed& other) : Base(other.get()) {}

    const T& get() const { return *this; }

    Observed& operator=(const Observed& other)
    {
        if (&other != this)
            *this = other.get();
        return *this;
    }

    template <class Value>
    requires std::is_convertible_v<Value, T> Observed& operator=(Value&& given)
    {
        T value = std::forward<Value>(given);
        if (value == get())
            return *this;
        static_cast<Base&>(*this) = std::move(value);
        if (_owner)
            _owner->fieldChanged(this);
        return *this;
    }

    [[nodiscard]] Subscription onChange(std::function<void()> handler)
    {
        return _owner->onChange(this, std::move(handler));
    }

private:
    Observable* _owner = nullptr;
};

// Handles that tie a callback to a lifetime: once the handle is gone, no call follows.
#pragma once

#include <memory>
#include <vector>

class QObject;

/// The far end of a Subscription.
class Cancellable {
public:
    virtual ~Cancellable() = default;
    virtual void cancel() = 0;
};

/// Cancels its callback when it is destroyed or assigned to, also from inside that callback.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Cancellable> target);
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void cancel();
    bool isActive() const;

private:
    std::weak_ptr<Cancellable> _target;
};

/// Subscriptions that end together.
class Subscriptions {
public:
    void operator+=(Subscription subscription);
    void clear();

private:
    std::vector<Subscription> _items;
};

/// Keeps the subscription until `owner` is destroyed.
void tieTo(const QObject* owner, Subscription subscription);

/// A member that lets a function find out whether a call it made has destroyed its object:
///
///     const auto alive = _lifetime.watch();
///     changed();
///     if (!alive)
///         return;
class Lifetime {
public:
    class Watch {
    public:
        explicit Watch(std::weak_ptr<void> token) : _token(std::move(token)) {}
        explicit operator bool() const { return !_token.expired(); }

    private:
        std::weak_ptr<void> _token;
    };

    Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Watch watch() const { return Watch(_token); }
    /// Ends the watches handed out so far.
    void renew();

private:
    std::shared_ptr<void> _token;
};

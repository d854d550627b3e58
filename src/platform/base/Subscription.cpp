/*
 * Cancels callbacks through weak references, so no handle keeps its target alive. State is moved
 * out before anything is cancelled, because a cancel may reach back into the same object.
 */
#include "platform/base/Subscription.h"

#include "platform/base/Attachment.h"

#include <utility>

Subscription::Subscription(std::weak_ptr<Cancellable> target) : _target(std::move(target)) {}

Subscription::Subscription(Subscription&& other) noexcept = default;

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        // The old target is cancelled when this local dies, after `_target` already holds the new
        // one.
        const Subscription previous(std::exchange(_target, std::move(other._target)));
    }
    return *this;
}

Subscription::~Subscription()
{
    cancel();
}

void Subscription::cancel()
{
    if (const auto target = std::exchange(_target, {}).lock())
        target->cancel();
}

bool Subscription::isActive() const
{
    return !_target.expired();
}

void Subscriptions::operator+=(Subscription subscription)
{
    // Ended entries are dropped only when push_back would otherwise have to reallocate.
    if (_items.size() == _items.capacity())
        std::erase_if(_items, [](const Subscription& item) { return !item.isActive(); });
    _items.push_back(std::move(subscription));
}

void Subscriptions::clear()
{
    // A cancel that adds a subscription here adds it to the new, empty list.
    const auto ended = std::exchange(_items, {});
}

void tieTo(const QObject* owner, Subscription subscription)
{
    Attachment<Subscriptions>::of(owner) += std::move(subscription);
}

Lifetime::Lifetime()
{
    renew();
}

void Lifetime::renew()
{
    _token = std::make_shared<char>();
}

// Typed events that a widget raises on itself, or lets bubble up to the screen that holds it.
// Each carries its data and a short text, the info.
#pragma once

#include "platform/base/Dispatcher.h"

template <class Data = NoBody>
struct Event {
    std::string_view type;
};

namespace EventDetail {
Dispatcher& dispatcherOf(const QObject* object);
bool hasListeners(const QObject* object, std::string_view type);
void raise(QObject* source, bool bubbles, std::string_view type, const void* data, QString info);
} // namespace EventDetail

/// The handler takes (data, info), (data) or (); for an event without data, (info) or ().
template <class Data, class Function>
Subscription addEventListener(const QObject* source, Event<Data> event, Function handler)
{
    return EventDetail::dispatcherOf(source).listen(event.type,
                                                    Dispatcher::erase<Data>(std::move(handler)));
}

/// Listens for as long as `owner` lives.
template <class Data, class Function>
void addEventListener(const QObject* source, Event<Data> event, const QObject* owner,
                      Function handler)
{
    tieTo(owner, addEventListener(source, event, std::move(handler)));
}

template <class Data>
bool hasEventListener(const QObject* source, Event<Data> event)
{
    return EventDetail::hasListeners(source, event.type);
}

/// Tells the listeners of `source` only.
template <class Data>
void dispatchEvent(QObject* source, Event<Data> event, std::type_identity_t<Data> data = {},
                   const QString& info = {})
{
    EventDetail::raise(source, false, event.type, &data, info);
}

/// Tells the listeners of `source`, then those of each of its ancestors.
template <class Data>
void bubbleEvent(QObject* source, Event<Data> event, std::type_identity_t<Data> data = {},
                 const QString& info = {})
{
    EventDetail::raise(source, true, event.type, &data, info);
}

/// Makes the events of `object` bubble to `parent` in place of its Qt parent. An overlay lies on
/// the stage but belongs to the control that opened it.
void setEventParent(QObject* object, QObject* parent);

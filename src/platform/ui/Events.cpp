/*
 * Attaches a dispatcher and an optional bubbling parent to a QObject. Raising an event first lists
 * the objects on its way, the source first, and then dispatches to each in that order.
 */
#include "platform/ui/Events.h"

#include "platform/base/Attachment.h"

#include <QPointer>

namespace {

struct EventTarget {
    Dispatcher dispatcher;
    // Turns null when that parent is destroyed; bubbling then falls back to the Qt parent.
    QPointer<QObject> eventParent;
};
using Targets = Attachment<EventTarget>;

QObject* eventParentOf(const QObject* object)
{
    const EventTarget* target = Targets::find(object);
    return target && target->eventParent ? target->eventParent.data() : object->parent();
}

} // namespace

Dispatcher& EventDetail::dispatcherOf(const QObject* object)
{
    return Targets::of(object).dispatcher;
}

bool EventDetail::hasListeners(const QObject* object, std::string_view type)
{
    const EventTarget* target = Targets::find(object);
    return target && target->dispatcher.hasListeners(type);
}

void EventDetail::raise(QObject* source, bool bubbles, std::string_view type, const void* data,
                        QString info)
{
    // The path is fixed first, because a handler may destroy or move any object on it.
    std::vector<QPointer<QObject>> path;
    for (QObject* object = source; object; object = bubbles ? eventParentOf(object) : nullptr)
        path.emplace_back(object);

    for (const auto& object : path) {
        // An object that an earlier handler destroyed is null by now and is skipped, while the
        // rest of the path still hears the event.
        if (const EventTarget* target = object ? Targets::find(object) : nullptr)
            target->dispatcher.dispatch(type, data, info);
    }
}

void setEventParent(QObject* object, QObject* parent)
{
    Targets::of(object).eventParent = parent;
}

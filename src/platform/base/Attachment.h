// Data kept on the side for a QObject, and destroyed with it. Each thread keeps a table of its own:
// an object lives and dies on one thread, and other threads with objects of their own may run
// beside the event thread.
#pragma once

#include <QObject>

#include <unordered_map>

template <class Data>
class Attachment {
public:
    static Data* find(const QObject* object)
    {
        const auto found = table().find(object);
        return found == table().end() ? nullptr : &found->second;
    }

    static Data& of(const QObject* object)
    {
        const auto [entry, isNew] = table().try_emplace(object);
        // Extracted first, because destroying the data may reach the table again.
        if (isNew)
            QObject::connect(object, &QObject::destroyed, [object] { table().extract(object); });
        return entry->second;
    }

private:
    static std::unordered_map<const QObject*, Data>& table()
    {
        static thread_local std::unordered_map<const QObject*, Data> entries;
        return entries;
    }
};

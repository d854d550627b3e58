// The conference groups that the stand-in knows: `world.state<Groups>()`.
#pragma once

#include "World.h"

namespace standin {

struct Group {
    QString id;
    QString title;
    QString ownerId;
    QStringList memberIds;
    QStringList nodeIds;

    /// Its room on the media server.
    QString room() const { return "room" + id; }
};

struct Groups {
    /// Null when there is none.
    Group* find(const QString& id);

    std::deque<Group> all{
        {"41", "Tumour board", "11", {"12", "14"}, {"1001", "1002"}},
        {"42", "Chest follow-up", "11", {"12"}, {"1001"}},
        {"43", "Teaching round", "11", {"13"}, {}},
        {"44", "Trauma review", "12", {"11"}, {"1007", "1008"}},
    };
    int lastId = 44;
};

} // namespace standin

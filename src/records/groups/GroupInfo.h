// A group, called a session on screen: a room on the media server, its invited users and its
// studies.
#pragma once

#include "platform/base/Observable.h"
#include "platform/base/Word.h"
#include "records/Fwd.h"
#include "records/signin/User.h"

#include <optional>

namespace GroupMode {
/// The groups that the user created, and presents in.
inline constexpr Word OWN{"ownMode"};
/// The groups that others shared with the user, who follows there.
inline constexpr Word SHARED{"sharedMode"};
/// Whichever of the two the `GroupModeProxy` holds.
inline constexpr Word CURRENT{"currentMode"};

inline bool confirmMode(const QString& mode)
{
    return mode == OWN || mode == SHARED;
}
} // namespace GroupMode

/// A group as the view and edit answers carry it.
struct BasicGroupInfo : Observable {
    QString id;
    Observed<QString> title{this};
    std::vector<UserPtr> userList;
    /// Those read from an answer carry only their node id.
    StudyList studyList;
};

struct GroupInfo : BasicGroupInfo {
    Observed<bool> editable{this};
    /// Its room on the media server.
    QString serverName = "no_name";
    /// Of a shared group, when the server names one.
    Observed<UserPtr> owner{this};
    /// The `GroupMode` of the list that it was read into.
    QString type;
};

using GroupList = std::vector<GroupPtr>;

struct GroupLists {
    std::optional<GroupList> own;
    std::optional<GroupList> shared;
};

// Conference groups and their editing.
#pragma once

#include "platform/bus/Notification.h"
#include "records/Fwd.h"

namespace GroupNotification {
/// Body: a group id. Type: a group mode.
inline constexpr Notification<QString> SELECT_GROUP{"selectGroup"};

/// Type: a group mode.
inline constexpr Notification<GroupPtr> GROUP_SELECTED{"groupSelected"};

inline constexpr Notification<QString> GROUP_LOADING_STATUS_CHANGED{"groupProxyStatusChanged"};

/// Type: a group mode.
inline constexpr Notification<> GROUP_LIST_UPDATED{"groupListUpdated"};

inline constexpr Notification<GroupLists> UPDATE_GROUP_LIST_FROM_NEW_SOURCE{
    "updateGroupListFromNewSource"};

/// Type: a group mode.
inline constexpr Notification<BasicGroupPtr> UPDATE_GROUP_INFO_FROM_BASIC_GROUP_INFO{
    "updateGroupInfoFromFullGroupInfo"};

inline constexpr Notification<> LOAD_GROUP_LIST{"loadGroupList"};
inline constexpr Notification<EditingGroupPtr> ADDING_NEW_GROUP_STATUS_CHANGED{
    "addingNewGroupStatusChanged"};
inline constexpr Notification<EditingGroupPtr> REMOVING_GROUP_STATUS_CHANGED{
    "removingGroupStatusChanged"};
inline constexpr Notification<EditingGroupPtr> VIEWING_GROUP_STATUS_CHANGED{
    "viewingGroupStatusChanged"};
inline constexpr Notification<EditingGroupPtr> EDITING_GROUP_STATUS_CHANGED{
    "editingGroupStatusChanged"};

/// Type: the new group's temporary id.
inline constexpr Notification<NewGroupInstruction> ADD_NEW_GROUP{"addNewGroup"};

/// Body: a group id.
inline constexpr Notification<QString> REMOVE_GROUP{"removeGroup"};
inline constexpr Notification<QString> VIEW_GROUP{"viewGroup"};

inline constexpr Notification<EditGroupInstruction> EDIT_GROUP{"editGroup"};
} // namespace GroupNotification

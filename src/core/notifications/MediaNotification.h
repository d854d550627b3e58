// The conference: connection, participants, chat and synchronisation messages.
#pragma once

#include "platform/bus/Notification.h"
#include "records/Fwd.h"

#include <optional>

namespace MediaNotification {
inline constexpr Notification<bool> AUDIO_ENABLED_CHANGED{"audioEnabledChanged"};
inline constexpr Notification<bool> VIDEO_ENABLED_CHANGED{"videoEnabledChanged"};

/// Body: null rejoins the last group.
inline constexpr Notification<GroupPtr> CONNECT_TO_GROUP{"connectToGroup"};

/// Body: the group's title. Type: a group mode.
inline constexpr Notification<QString> CONNECT_TO_GROUP_BY_NAME{"connectToGroupByName"};

inline constexpr Notification<> DISCONNECT{"disconnect"};
inline constexpr Notification<QString> MEDIA_CONNECTOR_STATUS_CHANGED{
    "mediaConnectorStatusChanged"};
inline constexpr Notification<> USER_LIST_UPDATED{"usersListUpdated"};
inline constexpr Notification<QString> SELECT_USER_BY_ID{"selectUser"};
inline constexpr Notification<UserNetPtr> USER_SELECTED{"userSelected"};
inline constexpr Notification<ChatMessage> NEW_CHAT_MESSAGE{"newChatMessage"};
inline constexpr Notification<QString> USER_TYPE_CHANGED{"userTypeChanged"};
inline constexpr Notification<UserNetPtr> SUPER_USER_CHANGED{"superUserChanged"};
inline constexpr Notification<QString> CHANGE_NETWORK_USER_ID{"changeNetUserId"};
inline constexpr Notification<SyncMessage> NEW_MESSAGE_POSTED{"newMessagePosted"};
inline constexpr Notification<SyncMessage> POST_NEW_MESSAGE{"postNewMessage"};
inline constexpr Notification<SyncMessage> POST_NEW_MESSAGE_IMMEDIATELY{
    "postNewMessageImmediately"};
inline constexpr Notification<QString> POST_CHAT_MESSAGE{"postChatMessage"};

/// Body: who asked, if anybody did.
inline constexpr Notification<std::optional<QString>> POST_FULL_SYNC_MESSAGE{"postFullSyncMessage"};
} // namespace MediaNotification

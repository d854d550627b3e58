/*
 * Adapts the common sharing requests to callers that pass plain user names and keep their own user
 * list. Requests, states and texts live in the base class; the lists here are a separate map,
 * filled only through updateUsersList().
 */
#include "core/model/sharing/ShareStudiesProxy.h"

#include "core/notifications/DataNotification.h"

ShareStudiesProxy::ShareStudiesProxy()
    : ShareProxyBase(NAME, {DataNotification::SHARE_STUDY_PROXY_LIST_STATE_CHANGE,
                            DataNotification::SHARE_STUDY_PROXY_ADD_STATE_CHANGE,
                            DataNotification::SHARE_STUDY_PROXY_ADD_GUEST_STATE_CHANGE})
{
}

CollectionPtr<ShareStudiesProxy::UserDataPtr> ShareStudiesProxy::getUserslist(const QString& nodeID)
{
    // An existing collection is kept and returned, so callers for the same study share one list
    // until clear().
    return _users.try_emplace(nodeID, makeCollection<UserDataPtr>()).first->second;
}

void ShareStudiesProxy::updateUsersList(const QString& nodeID, std::vector<UserDataPtr> users)
{
    getUserslist(nodeID)->setSource(std::move(users));
}

void ShareStudiesProxy::addUsers(const QString& nodeID, const QString& users)
{
    requestShare(nodeID, {{"nid", nodeID}, {"users", users}});
}

void ShareStudiesProxy::addGuestUser(const QString& nodeID, const QString& email,
                                     const QString& secretKeyword, const QString& message)
{
    requestInvitation(nodeID, {email, secretKeyword, message}, {});
}

void ShareStudiesProxy::clear()
{
    // Both maps have to go: the base class knows only its entries. A caller that still holds a
    // list keeps the old one, and the next getUserslist() makes another.
    ShareProxyBase::clear();
    _users.clear();
}

void ShareStudiesProxy::onGuestDataRequired(const QString& nodeID)
{
    sendNotification(DataNotification::GUEST_USER_DATA_REQUIRED, nodeID);
}

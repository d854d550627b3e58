/*
 * Keeps the shared users of each study in its base entry and adds two rules to the common
 * requests: loading a list must not disturb a running share, and a share nobody watches reports
 * its failure as an alert. Both rest on the entry's state and last operation.
 */
#include "core/model/sharing/ShareStudyProxy.h"

#include "core/notifications/AlertNotification.h"
#include "core/notifications/DataNotification.h"

using namespace ShareStudiesProxyOperationType;

ShareStudyProxy::ShareStudyProxy()
    : ShareProxyBase(NAME, {DataNotification::VIEW_STUDY_SHARING_DATA_STATUS_CHANGED,
                            DataNotification::SHARE_STUDY_STATUS_CHANGED,
                            DataNotification::SHARE_STUDY_WITH_GUEST_STATUS_CHANGED})
{
}

bool ShareStudyProxy::isSending(const QString& nodeID)
{
    return getState(nodeID) == Status::LOADING && getLastOperation(nodeID) != LIST_REQUEST;
}

void ShareStudyProxy::loadUserList(const QString& nodeID)
{
    // requestList() would cancel the running share or invitation, as a study has only one loader.
    if (!isSending(nodeID))
        requestList(nodeID);
}

void ShareStudyProxy::shareStudy(const QString& nodeID, const QString& json, bool alertsOnFailure)
{
    // Set anew by each share, so the choice made for an earlier one does not linger.
    entry(nodeID).unattended = alertsOnFailure;
    requestShare(nodeID, {{"json", json}});
}

void ShareStudyProxy::addGuestUser(const QString& nodeID, const QString& email,
                                   const QString& secretKeyword, const QString& message,
                                   const QString& shareType)
{
    requestInvitation(nodeID, {email, secretKeyword, message}, {{"shareType", shareType}});
}

void ShareStudyProxy::setState(const QString& nodeID, Word state, const QString& info)
{
    const ShareStudyData& study = entry(nodeID);
    // Worked out before the base class announces, since a listener could start another request and
    // change the entry. A failed list or invitation raises no alert, nor does a stopped share.
    const bool alerts =
        state == Status::ERROR && study.lastOperation == SHARE_REQUEST && study.unattended;
    ShareProxyBase::setState(nodeID, state, info);
    if (alerts)
        sendNotification(AlertNotification::INFO, info);
}

void ShareStudyProxy::onUsersReceived(const QString& nodeID, std::vector<SharedUserPtr> users)
{
    getUserList(nodeID)->setSource(std::move(users));
}

void ShareStudyProxy::onGuestDataRequired(const QString& nodeID)
{
    // Goes out as an invitation state, since that is still the last operation. The state is no
    // longer LOADING, so isSending() turns false.
    setState(nodeID, Status::GUEST_USER_DATA_REQUIRED, "Additional user data is required.");
}

#pragma once

#include "core/model/sharing/ShareProxyBase.h"

/// With whom each study is shared, and how its last sharing request stands.
class ShareStudyProxy : public ShareProxyBase {
public:
    static constexpr Word NAME{"ShareStudyProxy"};

    ShareStudyProxy();

    /// The study's live list, which callers may edit.
    SharedUserList getUserList(const QString& nodeID) { return entry(nodeID).usersList; }

    /// Ignored while a share or an invitation of the study is running.
    void loadUserList(const QString& nodeID);
    bool isSending(const QString& nodeID);
    /// `alertsOnFailure` is for a share whose outcome no screen is left to show.
    void shareStudy(const QString& nodeID, const QString& json, bool alertsOnFailure = false);
    void addGuestUser(const QString& nodeID, const QString& email,
                      const QString& secretKeyword = {}, const QString& message = {},
                      const QString& shareType = StudySharingType::FULL);

private:
    void setState(const QString& nodeID, Word state, const QString& info) override;
    void onUsersReceived(const QString& nodeID, std::vector<SharedUserPtr> users) override;
    void onGuestDataRequired(const QString& nodeID) override;
};

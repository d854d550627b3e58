#pragma once

#include "core/model/sharing/ShareProxyBase.h"
#include "records/sharing/SharedUserData.h"

/// The earlier sharing model, which knows no share levels. Start-up does not register it.
class ShareStudiesProxy : public ShareProxyBase {
public:
    static constexpr Word NAME{"ShareStudiesProxy"};
    using UserDataPtr = std::shared_ptr<SharedUserData>;

    ShareStudiesProxy();

    /// The study's live list. No answer fills it.
    CollectionPtr<UserDataPtr> getUserslist(const QString& nodeID);
    void updateUsersList(const QString& nodeID, std::vector<UserDataPtr> users);

    void loadUserslist(const QString& nodeID) { requestList(nodeID); }
    void addUsers(const QString& nodeID, const QString& users);
    void addGuestUser(const QString& nodeID, const QString& email,
                      const QString& secretKeyword = {}, const QString& message = {});
    void clear() override;

private:
    void onUsersReceived(const QString&, std::vector<SharedUserPtr>) override {}
    void onGuestDataRequired(const QString& nodeID) override;

    std::map<QString, CollectionPtr<UserDataPtr>> _users;
};

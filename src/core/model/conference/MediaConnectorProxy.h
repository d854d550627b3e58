#pragma once

#include "platform/base/Collection.h"
#include "platform/bus/Proxy.h"
#include "records/Fwd.h"
#include "records/conference/UserNetInfo.h"

/// The user's place in a conference: the state of the connection, the role and the participants.
class MediaConnectorProxy : public Proxy {
public:
    static constexpr Word NAME{"MediaConnectorProxy"};

    MediaConnectorProxy() : Proxy(NAME) {}

    /// A NetworkStatus word.
    const QString& status() const { return _status; }
    /// A UserType word.
    const QString& userType() const { return _userType; }
    /// Whether the user follows a presenter.
    bool isViewer() const { return _userType == UserType::STANDARD_USER; }
    /// The other participants; one list for the whole run.
    const CollectionPtr<UserNetPtr>& userList() const { return _userList; }
    /// The participant whose video the screens show, or null.
    const UserNetPtr& getSelectedUser() const { return _selectedUser; }

private:
    QString _status = NetworkStatus::DISCONNECTED;
    QString _userType = UserType::NONE;
    const CollectionPtr<UserNetPtr> _userList = makeCollection<UserNetPtr>();
    UserNetPtr _selectedUser;
};

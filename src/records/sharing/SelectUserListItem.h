#pragma once

#include "platform/base/Observable.h"
#include "records/signin/User.h"

class SelectUserListItem;
using UserRowPtr = std::shared_ptr<SelectUserListItem>;

/// One user of a picker or a member list, with a tick.
class SelectUserListItem : public Observable {
public:
    /// An unticked row, which is empty without a user.
    static UserRowPtr getFromUser(const UserPtr& user);
    static UserPtr toUser(const UserRowPtr& row);

    Observed<bool> selected{this};
    Observed<QString> uid{this};
    Observed<QString> nickName{this};
    Observed<QString> firstName{this};
    Observed<QString> lastName{this};
    Observed<QString> company{this};
};

/// "First Last", or the user name of someone who has neither.
QString displayName(const User& user);

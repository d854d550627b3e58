// The users with whom a study is shared, and the requests that change them.
#pragma once

#include "platform/base/Collection.h"
#include "records/sharing/OpenShareStudyInstruction.h"
#include "records/signin/User.h"

#include <variant>

/// The operation last started for a study.
namespace ShareStudiesProxyOperationType {
inline constexpr Word NONE{"none"};
inline constexpr Word LIST_REQUEST{"listRequest"};
inline constexpr Word SHARE_REQUEST{"shareRequest"};
inline constexpr Word INVITATION_REQUEST{"invitationRequest"};
} // namespace ShareStudiesProxyOperationType

class SharedStudyUserData;
using SharedUserPtr = std::shared_ptr<SharedStudyUserData>;
using SharedUserList = CollectionPtr<SharedUserPtr>;

/// One user with whom a study is, or is to be, shared.
class SharedStudyUserData : public Observable {
public:
    explicit SharedStudyUserData(UserPtr recipient, QString level = StudySharingType::FULL)
        : user(this, std::move(recipient)), shareType(this, std::move(level))
    {
    }

    SharedUserPtr clone() const { return std::make_shared<SharedStudyUserData>(user, shareType); }

    Observed<UserPtr> user;
    Observed<QString> shareType;
};

struct ShareStudyInstruction {
    StudyPtr study;
    /// The users of a share, where no list counts as an empty one, or the guest to invite.
    std::variant<SharedUserList, GuestUserData> data = {};
};

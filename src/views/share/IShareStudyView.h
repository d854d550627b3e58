#pragma once

#include "records/sharing/SharedStudyUserData.h"

/// A screen on which a study is shared with users and guests.
class IShareStudyView {
public:
    /// The info of the `ViewEvent::REPEAT` that asks to send the invitation again.
    static constexpr Word ADD_GUEST{"add_guest"};

    virtual ~IShareStudyView() = default;

    virtual StudyPtr studyInfo() const = 0;
    virtual void setStudyInfo(const StudyPtr& study) = 0;
    virtual QString searchServiceURL() const = 0;
    virtual void setSearchServiceURL(const QString& address) = 0;
    /// Null until the model or the user has given one.
    virtual SharedUserList userList() const = 0;
    virtual void setUserList(const SharedUserList& users) = 0;
    /// The level of a newly picked user.
    virtual QString defaultShareType() const = 0;
    virtual void setDefaultShareType(const QString& shareType) = 0;

    /// Shows how the model's last operation on the study stands.
    virtual void setOperation(const QString& operation, const QString& status,
                              const QString& description = {}) = 0;

    virtual QString guestShareType() const = 0;
    virtual void setGuestShareType(const QString& shareType) = 0;
    virtual QString guestUserEMail() const = 0;
    virtual void setGuestUserEMail(const QString& address) = 0;
    // These two also read a field that is hidden.
    virtual QString guestUserSecretKeyword() const = 0;
    virtual QString guestUserMessage() const = 0;
};

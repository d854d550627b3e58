#pragma once

#include "platform/bus/Proxy.h"
#include "records/signin/UserData.h"

/// The state of the sign-in and the user it brought. The user's fields outlive sign-out, so decide
/// by the status.
class UserDataProxy : public Proxy {
public:
    static constexpr Word NAME{"UserDataProxy"};
    /// What a user without connect ids is told.
    static constexpr Word NOT_SET_UP{
        "You are currently not set up for this feature. Contact your administrator."};

    UserDataProxy() : Proxy(NAME) {}

    const QString& getStatus() const { return _status; }
    bool isLoggedIn() const { return _status == LoginStatus::LOGGED_IN; }
    const QString& getErrorString() const { return _errorString; }

    const QString& userID() const { return _userID; }
    const QString& userName() const { return _userName; }
    const QString& userFirstName() const { return _userFirstName; }
    const QString& userLastName() const { return _userLastName; }
    QString userFullName() const { return UserData::fullName(_userLastName, _userFirstName); }
    bool isInstructor() const { return _isInstructor; }
    const QStringList& connectIds() const { return _connectIds; }

    /// The id under which the conference chat sends the user's messages.
    const QString& networkUserId() const { return _networkUserId; }
    void setNetworkUserId(const QString& id) { _networkUserId = id; }
    /// Holds for the rest of the run, whoever signs in.
    bool termsAccepted() const { return _termsAccepted; }
    void setTermsAccepted(bool accepted) { _termsAccepted = accepted; }

    // Each of these announces its status, changed or not.
    void processing();
    void loggedIn(const QString& userID, const QString& userName, const QString& lastName,
                  const QString& firstName, bool isInstructor, const QStringList& connectIds);
    void error(const QString& text);
    void loggedOut();

private:
    void announce(Word status, const QString& errorText = {});

    QString _status = LoginStatus::LOGGED_OUT;
    QString _errorString;
    QString _userID;
    QString _userName;
    QString _userFirstName;
    QString _userLastName;
    QString _networkUserId;
    QStringList _connectIds;
    bool _isInstructor = false;
    bool _termsAccepted = false;
};

/*
 * Records each step of the sign-in and announces it, with the status as the notification's type
 * and the error text as its body. Every change ends in announce(), which stores the status before
 * sending, so a listener can already rely on isLoggedIn().
 */
#include "core/model/signin/UserDataProxy.h"

#include "core/notifications/LoginNotification.h"

void UserDataProxy::processing()
{
    announce(LoginStatus::PROCESSING);
}

void UserDataProxy::loggedIn(const QString& userID, const QString& userName,
                             const QString& lastName, const QString& firstName, bool isInstructor,
                             const QStringList& connectIds)
{
    _userID = userID;
    _userName = userName;
    _userLastName = lastName;
    _userFirstName = firstName;
    _isInstructor = isInstructor;
    _connectIds = connectIds;
    // Comes last, so that listeners find the new user's fields complete.
    announce(LoginStatus::LOGGED_IN);
}

void UserDataProxy::error(const QString& text)
{
    // Stays until the next error; a later successful sign-in does not empty it.
    _errorString = text;
    announce(LoginStatus::ERROR, text);
}

void UserDataProxy::loggedOut()
{
    announce(LoginStatus::LOGGED_OUT);
}

void UserDataProxy::announce(Word status, const QString& errorText)
{
    _status = status;
    sendNotification(LoginNotification::LOGGIN_STATUS, errorText, status);
}

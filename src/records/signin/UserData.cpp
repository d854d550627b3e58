/*
 * Joins a person's names and empties the static user record.
 */
#include "records/signin/UserData.h"

QString UserData::fullName(const QString& lastName, const QString& firstName)
{
    // With one part empty, plain joining yields the other without a stray comma.
    return lastName.isEmpty() || firstName.isEmpty() ? lastName + firstName
                                                     : lastName + ", " + firstName;
}

void UserData::clear()
{
    userID = userName = userFirstName = userLastName = QString();
    isInstructor = false;
    connectIds.clear();
}

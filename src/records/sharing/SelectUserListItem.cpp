/*
 * Copies a user into a new picker row and back, and builds the name to show.
 */
#include "records/sharing/SelectUserListItem.h"

UserRowPtr SelectUserListItem::getFromUser(const UserPtr& user)
{
    auto row = std::make_shared<SelectUserListItem>();
    if (user) {
        row->uid = user->uid;
        row->nickName = user->userName;
        row->firstName = user->firstName;
        row->lastName = user->lastName;
        row->company = user->company;
    }
    return row;
}

UserPtr SelectUserListItem::toUser(const UserRowPtr& row)
{
    // The row must not be null. It carries no e-mail address, so the new user has an empty one.
    return std::make_shared<User>(
        User{row->uid, row->nickName, row->firstName, row->lastName, row->company});
}

QString displayName(const User& user)
{
    const QString name = (user.firstName + ' ' + user.lastName).trimmed();
    return name.isEmpty() ? user.userName : name;
}

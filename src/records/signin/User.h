// A person other than the signed-in user: a study's owner, a sharing partner, a group member.
#pragma once

#include <QString>

#include <memory>

/// Shared, and never changed once it is made. A detail that the server did not give is empty.
struct User {
    QString uid;
    QString userName;
    QString firstName = {};
    QString lastName = {};
    QString company = {};
    QString email = {};
};

using UserPtr = std::shared_ptr<User>;

// Who is signed in, and where the sign-in stands.
#pragma once

#include "platform/base/Word.h"

#include <QStringList>

namespace LoginStatus {
inline constexpr Word LOGGED_IN{"loggedIn"};
inline constexpr Word LOGGED_OUT{"loggedOut"};
inline constexpr Word ERROR{"loginError"};
inline constexpr Word PROCESSING{"processing"};
} // namespace LoginStatus

/// What a sign-in is asked with. `password` is the digest, never the typed text.
struct UserAData {
    QString userName;
    QString password;
};

/// Mirrors the signed-in user for code that has no access to the models. Empty after sign-out.
struct UserData {
    static inline QString userID;
    static inline QString userName;
    static inline QString userFirstName;
    static inline QString userLastName;
    static inline bool isInstructor = false;
    /// The user's identities in the practice's patient lists.
    static inline QStringList connectIds;

    static QString userFullName() { return fullName(userLastName, userFirstName); }
    /// "Lee, Ann", or the one of the two that is not empty.
    static QString fullName(const QString& lastName, const QString& firstName);
    static void clear();
};

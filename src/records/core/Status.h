// Where an operation stands: a word, and a description that the screens show.
#pragma once

#include "platform/base/Word.h"

#include <QString>

struct Status final {
    static constexpr Word NONE{"none"};
    static constexpr Word LOADING{"loading"};
    static constexpr Word PROGRESS{"progress"};
    static constexpr Word COMPLETE{"complete"};
    static constexpr Word SUCCESS{"success"};
    static constexpr Word ERROR{"error"};
    static constexpr Word WARNING{"warning"};
    static constexpr Word NOT_LOADED{"notLoaded"};
    static constexpr Word STOPPED{"stopped"};
    static constexpr Word GUEST_USER_DATA_REQUIRED{"guestUserDataRequired"};

    QString status = NONE;
    QString description = {};

    Status clone() const { return *this; }
    /// Compares the words alone.
    bool isEqual(const Status& other) const { return status == other.status; }
    /// Compares the words and the descriptions.
    bool isEqualStatus(const Status& other) const { return *this == other; }
    static bool isEqual(const Status& a, const Status& b) { return a.isEqual(b); }
    static bool isEqualStatus(const Status& a, const Status& b) { return a == b; }

    bool operator==(const Status&) const = default;
};

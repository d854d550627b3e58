// The fields of the sign-up form, as the server describes them.
#pragma once

#include "platform/base/Word.h"

#include <memory>
#include <vector>

namespace RegisterFormItemType {
inline constexpr Word TEXT_FIELD{"textfield"};
inline constexpr Word PASSWORD_CONFIRM{"password_confirm"};
inline constexpr Word SELECT{"select"};
} // namespace RegisterFormItemType

namespace FieldType {
inline constexpr Word REQUIRED{"1"};
}

/// Where a sign-up stands. Before the first request it is the empty text.
namespace RegisterState {
inline constexpr Word STATE_ALREADY_EXIST{"alreadyExist"};
inline constexpr Word STATE_INFO_REQUEST{"infoRequest"};
inline constexpr Word STATE_INFO_ERROR{"infoError"};
inline constexpr Word STATE_FORM{"form"};
inline constexpr Word STATE_SUBMIT_REQUEST{"submitTequest"};
} // namespace RegisterState

/// One choice of a select field.
struct Option {
    QString value;
    QString title;
};

/// The server's complaint about the field of that name.
struct FormError {
    QString name;
    QString errorString;
};

/// Shared between the model, which sends its value, and the field that edits it.
struct RegisterFormItemInfo {
    QString type;
    QString label;
    QString description;
    QString required;
    bool error = false;
    QString errorString;
    /// The variable under which its value is sent.
    QString name;
    std::vector<Option> options;
    QString value;
};

using RegisterFormItemPtr = std::shared_ptr<RegisterFormItemInfo>;
using RegisterFormItems = std::vector<RegisterFormItemPtr>;

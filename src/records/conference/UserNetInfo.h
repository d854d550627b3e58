// The participants of a conference, and the states of the connection to it.
#pragma once

#include "platform/base/Observable.h"
#include "platform/base/Word.h"

class Stream;

namespace UserType {
/// The presenter.
inline constexpr Word SUPER_USER{"super_user"};
/// A viewer, whose screen follows the presenter's.
inline constexpr Word STANDARD_USER{"standart_user"};
inline constexpr Word NONE{"none"};

inline bool confirmType(const QString& type)
{
    return type == SUPER_USER || type == STANDARD_USER || type == NONE;
}

inline QString getUserTypeDescription(const QString& type)
{
    if (!confirmType(type))
        return "Unknown type '" + type + "'";
    return type == SUPER_USER ? "Super User" : type == NONE ? "Untyped user" : "Standard User";
}
} // namespace UserType

namespace NetworkStatus {
inline constexpr Word DISCONNECTED{"disconnected"};
inline constexpr Word CONNECTING{"connecting"};
inline constexpr Word CONNECTED{"connected"};
inline constexpr Word ERROR{"error"};

inline bool confirmStatus(const QString& status)
{
    return status == DISCONNECTED || status == CONNECTING || status == CONNECTED || status == ERROR;
}
} // namespace NetworkStatus

/// One remote participant.
struct UserNetInfo : Observable {
    /// The id of its connection on the media server.
    Observed<QString> id{this};
    Observed<QString> userName{this};
    Observed<QString> userType{this, UserType::NONE};
    Observed<bool> cursorAllowed{this};
    Observed<bool> cursorEnabled{this};
    /// Its pointer, in display pixels from the display's centre.
    Observed<double> cx{this};
    Observed<double> cy{this};
    Observed<double> videoRotation{this};
    Observed<std::shared_ptr<Stream>> vStream{this};
    Observed<std::shared_ptr<Stream>> aStream{this};
};

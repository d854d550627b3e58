#pragma once

#include "platform/base/Dispatcher.h"

/// The name of a notification together with the type of its body, so that a sender and a receiver
/// that disagree do not compile. Constants of the same name are one notification and must have the
/// same body.
template <class Body = NoBody>
struct Notification {
    using BodyType = Body;
    std::string_view name;
};

// Reads the answer to a request for a password reminder.
#pragma once

#include "services/net/NetServiceRespondVerifier.h"

namespace ForgotPasswordParser {

inline std::optional<QString> getErrors(const Xml& root)
{
    return NetServiceRespondVerifier::getErrors(root, "request_success", "Content error.");
}

inline QString getSuccessMessage(const Xml& root)
{
    return root.child("request_success").attribute("message");
}

} // namespace ForgotPasswordParser

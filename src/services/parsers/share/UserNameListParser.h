// Reads a list of the server's users: the whole directory, or the result of a user search.
#pragma once

#include "platform/base/Xml.h"
#include "records/signin/User.h"

namespace UserNameListParser {

std::optional<QString> getErrors(const Xml& root);
std::vector<UserPtr> parse(const Xml& root);
/// The form in which most answers describe a user.
UserPtr parseUser(const Xml& user);

} // namespace UserNameListParser

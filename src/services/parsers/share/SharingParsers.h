// Read the answers to the shared-with list request, to a share and to a guest invitation.
#pragma once

#include "platform/base/Xml.h"
#include "records/sharing/SharedStudyUserData.h"

namespace SharedUsersListParser {

std::optional<QString> getErrors(const Xml& root);
std::vector<SharedUserPtr> parse(const Xml& root);
/// Why the study was not shared with some accounts, one reason a line.
QString getFailedAccounts(const Xml& root);

} // namespace SharedUsersListParser

namespace GuestServiceParser {

std::optional<QString> getAddGuestErrors(const Xml& root);
bool requiresInfo(const Xml& root);

} // namespace GuestServiceParser

// Reads the answers to all group requests.
#pragma once

#include "platform/base/Xml.h"
#include "records/groups/GroupInfo.h"

namespace GroupsParser {

inline constexpr Word DATA_ERROR{"Data error."};

/// The text to report; empty when the request succeeded.
QString getErrors(const Xml& root);
QString getReqSuccesMessage(const Xml& root);

/// Both lists are present, possibly empty.
GroupLists parse(const Xml& root);
/// The single group of a view or edit answer.
BasicGroupPtr parseBaseGroupInformation(const Xml& root);
std::vector<UserPtr> parseSharedUserList(const std::vector<Xml>& users);
StudyList parseSharedStudyList(const std::vector<Xml>& studies);

/// A shared group from "id|room". Throws std::invalid_argument on any other text.
GroupPtr parseSessionData(const QString& data);

} // namespace GroupsParser

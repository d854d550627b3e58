// Readers of the archive service's XML answers. `parse` expects an answer in which `getErrors` has
// found nothing.
#pragma once

#include "platform/base/Xml.h"
#include "records/search/CMoveData.h"
#include "records/search/QRetrieveData.h"
#include "records/search/StudiesResponseData.h"

namespace QRGroupParser {
std::optional<QString> getErrors(const Xml& answer);
std::vector<QRGroupInfo> parse(const Xml& answer);
} // namespace QRGroupParser

namespace ServersListParser {
std::optional<QString> getErrors(const Xml& answer);
std::vector<ServerInfo> parse(const Xml& answer);
} // namespace ServersListParser

namespace StudiesListParser {
std::optional<QString> getErrors(const Xml& answer);
/// The studies are `FoundStudyInfo`.
StudiesResponseData parse(const Xml& answer);
/// The studies are plain, and have no `examDate`.
StudiesResponseData parseToSI(const Xml& answer);
} // namespace StudiesListParser

namespace MoveResponseParser {
std::optional<QString> getErrors(const Xml& answer);
/// The server's message.
QString parse(const Xml& answer);
} // namespace MoveResponseParser

namespace StatusReportParser {
std::optional<QString> getErrors(const Xml& answer);
StatusReportInfo parse(const Xml& answer);
StatusReportInfo parsePart(const Xml& report);
} // namespace StatusReportParser

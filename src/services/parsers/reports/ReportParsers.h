// Readers of the report service's XML answers. All but `getErrors` expect an answer in which that
// has found nothing.
#pragma once

#include "platform/base/Xml.h"

class ReportData;

namespace HL7ReportParser {
std::optional<QString> getErrors(const Xml& answer);
/// Reads the structured form.
std::shared_ptr<ReportData> getReportData(const Xml& answer);
/// Reads the HTML form.
QString getHTMLFormatedReport(const Xml& answer);
/// Masks the patient's particulars in the text of an answer in the HTML form, before it is parsed.
QString anonymizeAnswer(QString text);
} // namespace HL7ReportParser

namespace FaxReportParser {
std::optional<QString> getErrors(const Xml& answer);
QString getSuccessMessage(const Xml& answer);
} // namespace FaxReportParser

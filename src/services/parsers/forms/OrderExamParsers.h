// The answers of the order form and of decision support. `getErrors` gives nothing for a good one.
#pragma once

#include "platform/base/Xml.h"
#include "records/forms/DecisionSupport.h"

namespace OrderExamFormDataParser {
std::optional<QString> getOEFormErrors(const Xml& answer);
std::optional<QString> getOESubmissionErrors(const Xml& answer);
QString getOESubmissionSuccessMessage(const Xml& answer);
} // namespace OrderExamFormDataParser

namespace DSNModalityParser {
std::optional<QString> getErrors(const Xml& answer);
QString getDSN(const Xml& answer);
std::vector<DSModalityVO> getModalities(const Xml& answer);
} // namespace DSNModalityParser

namespace BodyAreaListParser {
std::optional<QString> getErrors(const Xml& answer);
std::vector<DSBodyAreaVO> parse(const Xml& answer);
} // namespace BodyAreaListParser

namespace ProcedureListParser {
std::optional<QString> getErrors(const Xml& answer);
std::vector<DSProcedureVO> parse(const Xml& answer);
} // namespace ProcedureListParser

namespace IndicationListParser {
std::optional<QString> getErrors(const Xml& answer);
DSIndications parse(const Xml& answer);
} // namespace IndicationListParser

namespace ScoreParser {
std::optional<QString> getErrors(const Xml& answer);
std::vector<DSExamVO> getRequestedExams(const Xml& answer);
std::vector<DSExamVO> getAlternateExams(const Xml& answer);
} // namespace ScoreParser

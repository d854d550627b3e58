// Readers of the study list and of the answer to a deletion. They report problems as texts.
#pragma once

#include "platform/base/Xml.h"
#include "records/library/LibraryFwd.h"

namespace StudiesInformationParser {
std::optional<QString> getErrors(const Xml& answer);
/// A study whose series cannot be read comes back with the status "error".
StudyList parseCommonStudyList(const Xml& answer);
} // namespace StudiesInformationParser

namespace SeriesInformationParser {
/// The text with which the server refuses a study's series.
std::optional<QString> getErrors(const Xml& study);
/// The series, as yet without their image slots.
SeriesList parse(const Xml& seriesList, const StudyInfo& study);
} // namespace SeriesInformationParser

namespace StudyDeletingResponseParser {
/// Never an empty text.
std::optional<QString> getErrors(const Xml& answer);
QString getSuccessMessage(const Xml& answer);
} // namespace StudyDeletingResponseParser

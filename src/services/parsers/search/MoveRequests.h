// The two JSON forms in which a move names its studies.
#pragma once

#include "records/library/LibraryFwd.h"

#include <QString>

namespace MoveRequests {

/// Moving a large study can take this many milliseconds.
inline constexpr int TIME_OUT = 1200000;

/// The variable "multiQR": by UID and archive server, for studies that a search has found.
QString multiQR(const StudyList& studies, const QString& cFindCache);
/// The variable "cplMove": by patient id and accession number, for rows of a patient list.
QString cplMove(const StudyList& studies);

} // namespace MoveRequests

#pragma once

#include "records/library/LibraryFwd.h"

/// The reviewed exams, each replaced by the next library study of its accession number, and then
/// the library's other studies. A library study that is not among those `shown` is left out, and
/// takes its exam with it.
StudyList mergeReviewedList(const StudyList& exams, const StudyList& library,
                            const StudyList& shown);

// The study, series and image records by name, for headers that only pass them on.
#pragma once

#include "records/Fwd.h"

using StudyList = std::vector<StudyPtr>;
using SeriesList = std::vector<SeriesPtr>;
using ImageList = std::vector<ImagePtr>;

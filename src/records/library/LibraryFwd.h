// The study, series and image records by name, for headers that only pass them on.
#pragma once

#include <memory>
#include <vector>

class StudyInfo;
class SeriesInfo;
class ImageInfo;

using StudyPtr = std::shared_ptr<StudyInfo>;
using SeriesPtr = std::shared_ptr<SeriesInfo>;
using ImagePtr = std::shared_ptr<ImageInfo>;

using StudyList = std::vector<StudyPtr>;
using SeriesList = std::vector<SeriesPtr>;
using ImageList = std::vector<ImagePtr>;

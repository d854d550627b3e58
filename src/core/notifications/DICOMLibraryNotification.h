// Changes of the study library. The type of each is the library's name.
#pragma once

#include "platform/bus/Notification.h"
#include "records/Fwd.h"

namespace DICOMLibraryNotification {
inline constexpr Notification<> LIBRARY_RESET{"libraryReset"};

/// Body: the status text.
inline constexpr Notification<QString> STUDY_LOAD_STATUS{"studyLoadStatus"};

inline constexpr Notification<StudyPtr> SERIES_LIST_UPDATED{"seriesListUpdated"};
inline constexpr Notification<> STUDY_LIST_UPDATED{"studyListUpdated"};
inline constexpr Notification<LibraryListChangeObject> STUDY_LIST_CHANGED{"studyListChanged"};
inline constexpr Notification<StudyPtr> STUDY_UPDATED{"studyUpdated"};

/// Body: a node id.
inline constexpr Notification<QString> STUDY_IMAGE_ADDED{"studyImageAdded"};

inline constexpr Notification<SelectedStudyWrapper> STUDY_SELECTED{"studySelected"};
inline constexpr Notification<StudyPtr> SERIES_LOADING_STATUS{"seriesLoadingStatus"};
inline constexpr Notification<SeriesPtr> SERIES_ADDED{"seriesAdded"};
inline constexpr Notification<SelectedSeriesWrapper> SERIES_SELECTED{"seriesSelected"};
inline constexpr Notification<SeriesPtr> SERIES_IMAGE_ADDED{"seriesImageAdded"};
inline constexpr Notification<SeriesPtr> IMAGES_LOADING_STATUS{"iamgesLoadingStatus"};
inline constexpr Notification<SeriesPtr> LOADED_IMAGE_LIST_UPDATED{"loadedImagesListUpdated"};
inline constexpr Notification<SelectedImageWrapper> LOADED_IMAGE_SELECTED{"loadedImageSelected"};
inline constexpr Notification<SeriesPtr> IMAGES_IN_SERIES_REMOVED{"imagesInSeriesRemoved"};
} // namespace DICOMLibraryNotification

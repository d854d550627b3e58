// Requests to select a study, a series or an image on a viewer panel.
#pragma once

#include "platform/bus/Notification.h"
#include "records/Fwd.h"

#include <optional>

namespace SelectNotification {
inline constexpr Notification<SelectDICOMDataCommandInfo> SELECT_STUDY{"selectStudy"};
inline constexpr Notification<> SELECT_FIRST_STUDY{"selectFirstStudy"};
inline constexpr Notification<FindDICOMDataCommandInfo> FIND_AND_SELECT_STUDY{"findAndSelectStudy"};
inline constexpr Notification<SelectDICOMDataCommandInfo> RESET_SELECTED_SERIES{
    "resetSelectedSeries"};
inline constexpr Notification<SelectDICOMDataCommandInfo> RESET_SELECTED_IMAGE{
    "resetSelectedImage"};
inline constexpr Notification<SelectDICOMDataCommandInfo> SELECT_SERIES{"selectSeries"};
inline constexpr Notification<FindDICOMDataCommandInfo> FIND_AND_SELECT_SERIES{
    "findAndSelectSeries"};
inline constexpr Notification<SelectDICOMDataCommandInfo> SELECT_LOADED_IMAGE{"selectLoadedImage"};

/// Body: a panel key, or none for the active panel.
inline constexpr Notification<std::optional<QString>> SELECT_NEXT_LOADED_IMAGE_IN_CURRENT_SESSION{
    "selectNextLoadedImageInCurrentSession"};

inline constexpr Notification<std::optional<QString>>
    SELECT_PREVIOUS_LOADED_IMAGE_IN_CURRENT_SESSION{"selectPreviousLoadedImageInCurrentSession"};
inline constexpr Notification<FindDICOMDataCommandInfo> FIND_AND_SELECT_IMAGE{"findAndSelectImage"};
} // namespace SelectNotification

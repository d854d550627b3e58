// Small enumerations that screens, models and commands of many areas share.
#pragma once

#include "platform/base/Word.h"

#include <QString>

// What a selection or open request of a list row is about.
namespace SelectionRequestType {
inline constexpr Word STUDY{"study"};
inline constexpr Word SERIES{"series"};
inline constexpr Word IMAGE{"image"};
} // namespace SelectionRequestType

// Whether the library holds the user's own studies or the demonstration set.
namespace SessionMode {
inline constexpr Word MY_SESSION{"mySession"};
inline constexpr Word DEMO_SESSION{"demoSession"};
} // namespace SessionMode

// Which studies a list shows, by ownership.
namespace DataMode {
inline constexpr Word OWN_MODE{"own"};
inline constexpr Word SHARED_MODE{"shared"};
inline constexpr Word ALL{"all"};
inline constexpr Word CURRENT_STORAGE{"currentStorage"};

inline bool confirmMode(const QString& mode)
{
    return mode == ALL || mode == OWN_MODE || mode == SHARED_MODE;
}
} // namespace DataMode

// What a screen that switches between several contents is showing.
namespace ContentType {
inline constexpr Word MY_PATIENTS{"myPatients"};
inline constexpr Word MY_PATIENTS_AND_GROUP{"myPatientsAndGroup"};
inline constexpr Word SCHEDULING{"scheduling"};
inline constexpr Word SCHEDULING_AND_GROUP{"schedulingAndGroup"};
inline constexpr Word MENU{"menu"};
inline constexpr Word MENU_AND_GROUP{"menuAndGroup"};
inline constexpr Word STUDY_LIST{"studyList"};
inline constexpr Word USER_LIST{"userList"};
inline constexpr Word REPORT{"report"};
inline constexpr Word PATHOLOGY_REPORT{"pathologyReport"};
} // namespace ContentType

// The order of the study list. DEFAULT is the order in which the library holds the studies.
namespace StudySorting {
inline constexpr Word LAST_NAME{"patientName"};
inline constexpr Word STUDY_DATE{"studyDate"};
inline constexpr Word DEFAULT{"default"};

inline bool confirmSorting(const QString& sorting)
{
    return sorting == LAST_NAME || sorting == STUDY_DATE || sorting == DEFAULT;
}
} // namespace StudySorting

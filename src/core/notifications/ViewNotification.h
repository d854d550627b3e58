// Navigation, the viewer's layout and switches that concern a whole screen.
#pragma once

#include "platform/bus/Notification.h"
#include "records/Fwd.h"

#include <optional>
#include <variant>

using ReportToOpen = std::variant<StudyPtr, ReportViewPtr, ReportPair>;

namespace ViewNotification {
// Body: the orientation as text. The conference screens turn the user's own video by it, and also
// ask the view-type model on becoming active, so they do not depend on having heard this before.
inline constexpr Notification<QString> SCREEN_ORIENTATION_CHANGED{"screenOrientationChanged"};
// Like the next five, this has no body, so a receiver has to learn from elsewhere which study,
// series or image is meant.
inline constexpr Notification<> SHOW_STUDY_LIST{"showStudiesList"};
inline constexpr Notification<> SHOW_SERIES_LIST{"showSeriesList"};
inline constexpr Notification<> SHOW_FULL_IMAGE{"showFullImage"};
inline constexpr Notification<> STUDY_LIST_SHOWN{"studyListShown"};
inline constexpr Notification<> SERIES_LIST_SHOWN{"seriesListShown"};
inline constexpr Notification<> IMAGE_SHOWN{"imageShown"};
inline constexpr Notification<> DISABLE_NAVIGATOR_ACTIONBAR{"disableNavActionbar"};
inline constexpr Notification<> ENABLE_NAVIGATOR_ACTIONBAR{"enableNavActionbar"};
// One notification with a bool for both states, unlike the action bar above, which has a separate
// bodiless notification for each.
inline constexpr Notification<bool> TOOLBAR_ENABLED{"toolbarEnabled"};
inline constexpr Notification<> SWITCH_IMAGE_INFORMATION_VISIBILITY{"switchImageInfoVisibility"};

/// Body: none toggles.
inline constexpr Notification<std::optional<bool>> CHANGE_OVERLAY_VISIBILITY{
    "ChangeOverlayVisibility"};

// A plain bool, unlike the optional of the request above: a toggle can be asked for, but the news
// has to state a definite value.
inline constexpr Notification<bool> OVERLAY_VISIBILITY_CHANGED{"OverlayVisibilityChanged"};
inline constexpr Notification<QString> CHANGE_MY_IMPORT_SORT{"changeMyImportSort"};
inline constexpr Notification<> CLEAR_USER_DATA_IN_QR_SEARCH_FIELDS{
    "clearUserDataInQRSearchFields"};
inline constexpr Notification<> SHOW_TERMS_OF_USE{"showTermsOfUse"};
inline constexpr Notification<> LOAD_ABOUT_US{"loadAboutUs"};
inline constexpr Notification<> OPEN_CDS1_VIEW{"openCDS1View"};
inline constexpr Notification<> OPEN_CDS2_VIEW{"openCDS2View"};
inline constexpr Notification<> OPEN_DS_SCORE_VIEW{"openCDSScoreView"};
// The request and the news below share one body type, so a listener can take the mode straight
// from the body.
inline constexpr Notification<SplitScreenMode> CHANGE_SPLIT_SCREEN_MODE{"changeSplitScreenMode"};
inline constexpr Notification<SplitScreenMode> SPLIT_SCREEN_MODE_CHANGED{"splitScreenModeChanged"};
inline constexpr Notification<int> CHANGE_ACTIVE_SUBSCREEN_INDEX{"changeActiveSubscreenIndex"};
inline constexpr Notification<int> ACTIVE_SUBSCREEN_INDEX_CHANGED{"activeSubscreenIndexChanged"};
inline constexpr Notification<QString> ACTIVE_KEY_CHANGED{"activeKeyChanged"};
inline constexpr Notification<bool> RELEVANT_PRIORS_ACTIVITY_CHANGED{
    "relevantPriorsActivityChanged"};
inline constexpr Notification<bool> CHANGE_SCREEN_LOCK{"changeScreenLock"};
inline constexpr Notification<bool> SCREEN_LOCK_CHANGED{"screenLockChanged"};
inline constexpr Notification<OpenViewData> CHANGE_VIEW{"changeView"};
inline constexpr Notification<> OPEN_SCHEDULED_PATIENT_LIST_VIEW{"openScheduledPatientListView"};
inline constexpr Notification<> OPEN_COMPLETED_PATIENT_LIST_VIEW{"openCompletedPatientListView"};
inline constexpr Notification<> OPEN_REVIEWED_PATIENT_LIST_VIEW{"openReviewedPatientListView"};
inline constexpr Notification<QRetrievePtr> OPEN_SIMPLE_SEARCH_VIEW{"openSimpleSearchView"};
// Without a body, this cannot say what to show. The tablet's conference screen sends it when its
// view raises GO_TO_VIEWER.
inline constexpr Notification<> OPEN_VIEWER{"openViewer"};
inline constexpr Notification<OpenMyPatientsViewInstruction> OPEN_MY_PATIENTS{"openMyPatients"};
inline constexpr Notification<> POP_VIEW{"popView"};
inline constexpr Notification<> POP_TO_MENU{"popToMenu"};
inline constexpr Notification<> OPEN_STUDY_LIST_VIEW{"openStudyListView"};
inline constexpr Notification<OpenShareStudyInstruction> OPEN_SHARE_STUDY{"openShareStudy"};
// The body holds exactly one of the three alternatives of ReportToOpen, and a receiver has to find
// out which. Adding an alternative there concerns every receiver of this notification.
inline constexpr Notification<ReportToOpen> OPEN_REPORT_VIEW{"openReportView"};
inline constexpr Notification<StudyPtr> OPEN_SERIES_LIST_VIEW{"openSeriesListView"};
// Body: either a study or a series; the alternative held tells the receiver which of the two was
// sent.
inline constexpr Notification<std::variant<StudyPtr, SeriesPtr>> OPEN_KEY_IMAGES_VIEW{
    "openKeyImagesView"};
inline constexpr Notification<StudyPtr> VIEW_STUDY{"viewStudy"};
inline constexpr Notification<SeriesPtr> VIEW_SERIES{"viewSeries"};
// The string shares few words with the constant, so a search by one will not find the other.
inline constexpr Notification<ImagePtr> VIEW_KEY_IMAGE{"showKeyImageInViewer"};
} // namespace ViewNotification

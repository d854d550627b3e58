// Requests to and news from the models: study loading, display modes, tool state, archive search
// and moves, sharing, patient lists and the reviewed flag.
#pragma once

#include "core/notifications/SelectNotification.h"
#include "platform/bus/Notification.h"
#include "records/Fwd.h"

#include <QStringList>

#include <optional>
#include <variant>

// Nothing (the ticked studies), study instance UIDs, patient-list rows, or one move for the queue.
using StudiesToMove =
    std::variant<std::monostate, QStringList, std::vector<FoundStudyPtr>, CMoveInstruction>;

// The status word, or from a cached list model the status together with its request.
using SchedulingStatus = std::variant<QString, CachedSchedulingStatus>;

namespace DataNotification {
inline constexpr Notification<QString> DISPLAYING_DATA_MODE_CHANGING{"displayingDataModeChanging"};
inline constexpr Notification<QString> DISPLAYING_DATA_MODE_CHANGED{"displayingDataModeChanged"};
inline constexpr Notification<QString> CHANGE_SESSION_MODE{"changeSessionMode"};
inline constexpr Notification<QString> SESSION_MODE_CHANGED{"sessionModeChanged"};
inline constexpr Notification<QString> STUDY_SORTING_CHANGED{"studySortingCjanheg"};
inline constexpr Notification<std::optional<LoadStudyListInstruction>> LOAD_STUDIES{"loadStudies"};

/// Type: a data mode.
inline constexpr Notification<std::optional<LoadStudyListInstruction>> RELOAD_STUDIES{
    "reloadStudies"};
inline constexpr Notification<> RELOAD_STUDY_AND_COMPARE{"reloadStudyAndCompare"};

/// Type: the data mode under which the study was counted.
inline constexpr Notification<LoadDICOMDataCommandInfo> REMOVE_STUDY_CONTENT{"removeStudyContent"};

inline constexpr Notification<> UPDATE_STUDY_LISTS{"updateStudyLists"};
inline constexpr Notification<LoadDICOMDataCommandInfo> LOAD_IMAGES{"loadImages"};
inline constexpr Notification<LoadDICOMDataCommandInfo> LOAD_IMAGES_IN_ALL_SERIES_IN_STUDY{
    "loadImagesInAllSeriesInStudy"};

/// Body: none stops every download.
inline constexpr Notification<std::optional<LoadDICOMDataCommandInfo>> STOP_LOADING_IMAGES_IN_STUDY{
    "stopLoadingImagesInStudy"};

inline constexpr Notification<LoadDICOMDataCommandInfo> STOP_LOAD_IMAGES_IN_ALL_SERIES_IN_STUDY{
    "stopLoadImagesInAllSeriesInStudy"};

/// Body: a series id.
inline constexpr Notification<QString> REGISTER_SERIES_FOR_MONITORING{
    "registerSeriesForMonitoring"};

using SelectNotification::SELECT_SERIES;
using SelectNotification::SELECT_STUDY;

/// Body: a panel key, or none for the active panel.
inline constexpr Notification<std::optional<QString>> SELECT_NEXT_SERIES{"selectNextSeries"};

inline constexpr Notification<std::optional<QString>> SELECT_PREVIOUS_SERIES{
    "selectPreviousSeries"};

/// Type: the library's name.
inline constexpr Notification<std::vector<StudyPtr>> ADD_STUDIY_INFO_TO_LIBRARY{
    "addStudyInfoToLibrary"};

/// Type: the sending tool model's name.
inline constexpr Notification<bool> CANVAS_SHOWN{"canvasShown"};
inline constexpr Notification<std::vector<ColorMatrix>> FILTERS_UPDATED{"filtersUpdated"};
inline constexpr Notification<double> ROTATION{"rotation"};
inline constexpr Notification<double> ZOOM{"zoom"};
inline constexpr Notification<double> ZOOM_SYNCHRONIZED{"zoomSynchronized"};
inline constexpr Notification<Flip> FLIP{"flip"};
inline constexpr Notification<bool> MEASURE_SHOWN{"measureShown"};

inline constexpr Notification<bool> MEASURE_ENABLED{"measureEnabled"};

/// Type: a panel key.
inline constexpr Notification<TransformData> CHANGE_ROTATION_LEVEL{"changeRotationLevelOld"};

/// Type: the sending tool model's name.
inline constexpr Notification<WLVO> WINDOW_LEVEL_CHANGE{"windowLevelChange"};

inline constexpr Notification<QString> MEDICAL_REPORT_LOADING{"medRepLoading"};
inline constexpr Notification<> RELOAD_MEDICAL_REPORT{"reloadMedicalReport"};

/// Type: the sending model's name.
inline constexpr Notification<QString> QR_STATE_CHANGE{"qrStateChange"};
inline constexpr Notification<QString> QF_STATE_CHANGE{"qfStateChange"};
inline constexpr Notification<QString> MOVE_STATE_CHANGE{"moveStateChange"};

/// Type: the name of the model addressed.
inline constexpr Notification<int> SELECT_QR_GROUP{"selectQRGroup"};
inline constexpr Notification<QRetrievePtr> SAVE_QRETRIEVE_DATA{"saveQRetrieveData"};
inline constexpr Notification<QRetrievePtr> SAVE_AND_DO_QRETRIEVE{"saveAndDoQRetrieve"};

/// Type: the sending model's name.
inline constexpr Notification<CMoveData> CMOVE_STATUS_CHANGED{"cMoveStatusChanged"};

/// Body: the page, counted from 1. Type: the name of the model addressed.
inline constexpr Notification<int> GET_PAGE{"getPage"};

/// Type: the name of the model addressed.
inline constexpr Notification<StudiesToMove> MOVE_STUDIES{"moveStudies"};
inline constexpr Notification<> REPEAT_LAST_REQUEST_IN_QRPROXY{"repLastRecInQRProx"};
inline constexpr Notification<> RELOAD_QR_GROUP_LIST{"reloadQRGroupList"};
inline constexpr Notification<> RELOAD_QR_SERVERS_LIST{"reloadQRServersList"};
inline constexpr Notification<> STOP_QR_OPERATIONS{"stopQROperations"};

/// Type: the study's node id.
inline constexpr Notification<QString> SHARE_STUDY_PROXY_LIST_STATE_CHANGE{
    "shareStudyProxyListStateChange"};
inline constexpr Notification<QString> SHARE_STUDY_PROXY_ADD_STATE_CHANGE{
    "shareStudyProxyAddStateChange"};
inline constexpr Notification<QString> SHARE_STUDY_PROXY_ADD_GUEST_STATE_CHANGE{
    "shareStudyProxyAddGuestStateChange"};

inline constexpr Notification<QString> LOAD_USERS_LIST_IN_SHARE_STUDIES_PROXY{
    "loadUsersListInShareStudiesProx"};
inline constexpr Notification<QString> GUEST_USER_DATA_REQUIRED{"guestUserDataRequired"};

/// Type: the study's node id.
inline constexpr Notification<QString> VIEW_STUDY_SHARING_DATA_STATUS_CHANGED{
    "viewStudySharingDataStatusChanged"};
inline constexpr Notification<QString> SHARE_STUDY_STATUS_CHANGED{"shareStudyStatusChanged"};
inline constexpr Notification<QString> SHARE_STUDY_WITH_GUEST_STATUS_CHANGED{
    "shareStudyWithGuestStatusChanged"};

/// Body: a node id.
inline constexpr Notification<QString> LOAD_SHARED_USER_LIST{"loadSharedUserList"};

inline constexpr Notification<ShareStudyInstruction> SHARE_STUDY{"shareStudy"};
inline constexpr Notification<ShareStudyInstruction> ADD_GUEST_USER{"addGuestUser"};
inline constexpr Notification<MoveStatusUpdate> UPDATING_MOVE_STATUS{"updatingMoveStatus"};

/// Body: a node id.
inline constexpr Notification<QString> CHECK_MOVE_STATUS_FOR_STUDY{"checkMoveStatusForStudy"};

inline constexpr Notification<QString> USER_NAME_LIST_STATUS_CHANGED{"userNameListStatusChanged"};
inline constexpr Notification<> RELOAD_HL7REPORT{"reloadHL7Report"};
inline constexpr Notification<StudyPtr> DELETE_STUDY{"deleteStudy"};
inline constexpr Notification<> LOAD_USER_NAMES_LIST{"loadUserNamesList"};
inline constexpr Notification<FRPCData> FIND_RELEVANT_PRIORS{"findRelevantPriors"};
inline constexpr Notification<QStringList> LOAD_STUDIES_AFTER_RETRIEVING{
    "loadStudiesAfterRetrieving"};

/// Type: the sending model's name.
inline constexpr Notification<QStringList> MOVING_QUEUE_UPDATED{"movingQueueUpdated"};
inline constexpr Notification<QStringList> RETRIEVING_QUEUE_UPDATED{"retrievingQueueUpdated"};
inline constexpr Notification<SchedulingStatus> SCHEDULING_STATUS_CHANGED{
    "schedulingStatusChanged"};

/// Type: the name of the list model addressed.
inline constexpr Notification<SchedulingRequestPtr> LOAD_SCHEDULING_LIST{"loadSchedulingList"};

/// Type: the sending model's name.
inline constexpr Notification<RLDataPtr> RL_DATA_CHANGED{"rlDataChanged"};

inline constexpr Notification<StudyReviewedFlagInstruction> SET_STUDY_REVIEWED_FLAG{
    "setStudyReviewedFlag"};

/// Type: the sending model's name.
inline constexpr Notification<StudyReviewedFlagChangedInstruction>
    STUDY_REVIEWED_FLAG_STATUS_CHANGED{"studyReviewedFlagStatusChanged"};

inline constexpr Notification<> BEGIN_VIEWER_SESSION{"beginViewerSession"};
} // namespace DataNotification

// The events by which screens, rows and callouts tell their mediator what the user did. Where the
// data is a variant, a handler may take just the alternative that it cares about.
#pragma once

#include "platform/ui/Events.h"
#include "records/Fwd.h"

#include <QSize>

#include <variant>

namespace ViewEvent {

/// Nothing (the ticked studies), one study, or several.
using MoveRequest = std::variant<std::monostate, StudyPtr, std::vector<FoundStudyPtr>>;
/// The text is a group's id or a group mode.
using SelectionRequest = std::variant<std::monostate, StudyPtr, SeriesPtr, ListItemSeriePtr,
                                      SelectDICOMDataCommandInfo, GroupPtr, QString>;
using OpenRequest = std::variant<StudyPtr, SeriesPtr, ListItemSeriePtr, SelectDICOMDataCommandInfo>;
using LoadRequest = std::variant<SeriesPtr, ListItemSeriePtr>;

/// A page counted from 1, the switch that the info names ("audio", "video"), or a participant.
inline constexpr Event<std::variant<int, bool, UserNetPtr>> CHANGE{"viewEvent_change"};
inline constexpr Event<> LOGIN{"login"};
inline constexpr Event<> LOGOUT{"logout"};
inline constexpr Event<> VIEW_ACTIVE{"_viewActive"};
inline constexpr Event<> VIEW_REMOVED{"_viewRemoved"};
inline constexpr Event<> MODE_CHANGE{"modeChange"};
/// Info: the new display structure.
inline constexpr Event<> DISPLAY_STRUCTURE_CHANGE{"displayStructureChange"};
/// The new content type. Info: the previous one.
inline constexpr Event<QString> CONTENT_TYPE_CHANGE{"viewerEvent_contentTypeChange"};
inline constexpr Event<> SPEED_CHANGE{"speedChange"};
inline constexpr Event<> CREATE_GROUP{"createGroup"};
/// The group to edit, or the ids of its chosen users with its title as info.
inline constexpr Event<std::variant<GroupPtr, QString>> EDIT_GROUP{"editGroup"};
inline constexpr Event<GroupPtr> DELETE_GROUP{"deleteGroup"};
inline constexpr Event<GroupPtr> CONNECTING_TO_SERVER{"connectingToServer"};
/// The group, or its title.
inline constexpr Event<std::variant<GroupPtr, QString>> CONNECT_TO_GROUP{
    "viewEvent_connectToGroup"};
inline constexpr Event<> RELOAD_STUDIES{"reloadStudies"};
/// Info of these two: the study's node id.
inline constexpr Event<> LOAD_FULL_STUDY{"loadFullStudy"};
inline constexpr Event<> STOP_LOAD_FULL_STUDY{"stopLoadFullStudy"};
/// Info: the typed message.
inline constexpr Event<> SEND_MESSAGE{"sendMessage"};
inline constexpr Event<> BACK_TO_CHAT{"backToChat"};
inline constexpr Event<> BACK{"viewEvent_back"};
inline constexpr Event<> CLOSE{"viewEvent_close"};
inline constexpr Event<StudyPtr> REPEAT{"viewEvent_repeat"};
inline constexpr Event<MoveRequest> MOVE{"viewEvent_move"};
inline constexpr Event<> SUBMIT{"viewEvent_submit"};
/// From a new-group screen, the ids of the chosen users with the title as info.
inline constexpr Event<QString> ADD{"viewEventAdd"};
inline constexpr Event<> REMOVE{"viewEventRemove"};
/// Info of these two: "zoom" or "image".
inline constexpr Event<> INCREASE{"viewEventIncrease"};
inline constexpr Event<> DECREASE{"viewEventDecrease"};
inline constexpr Event<> START{"viewEvent_start"};
inline constexpr Event<> RELOAD{"viewEvent_reload"};
inline constexpr Event<> LOCK{"viewEvent_lock"};
inline constexpr Event<> UNLOCK{"viewEvent_unlock"};
inline constexpr Event<> STOP{"viewEvent_stop"};
inline constexpr Event<> HELP{"viewEvent_help"};
inline constexpr Event<> MENU{"viewEvent_menu"};
inline constexpr Event<> SETTINGS{"viewEvent_settings"};
/// Info: the setting's name.
inline constexpr Event<bool> SETTINGS_CHANGED{"viewEvent_settingsChanged"};
inline constexpr Event<> SEARCH{"viewEvent_search"};
inline constexpr Event<StudyPtr> COLLABORATION{"viewEvent_collaboration"};
inline constexpr Event<> ENABLE_AUDIO{"viewEvent_enableAudio"};
inline constexpr Event<> DISABLE_AUDIO{"viewEvent_disableAudio"};
inline constexpr Event<> ENABLE_VIDEO{"viewEvent_enableVideo"};
inline constexpr Event<> DISABLE_VIDEO{"viewEvent_disableVideo"};
inline constexpr Event<> NEXT_SERIES{"viewEvent_nextSeries"};
inline constexpr Event<> PREVIOUS_SERIES{"viewEvent_previousSeries"};
inline constexpr Event<> RELOAD_FORM_INFO{"reloadFormInfo"};
inline constexpr Event<> RELOAD_ABOUT_INFO{"reloadAboutInfo"};
inline constexpr Event<> SHOW_MEDICAL_REPORT{"showMedRep"};
inline constexpr Event<StudyPtr> SHOW_HL7_REPORT{"showHL7Report"};
inline constexpr Event<SelectionRequest> SELECTION_REQUEST{"selectionRequest"};
/// A study, or the index of a query group with the info "groupList".
inline constexpr Event<std::variant<StudyPtr, int>> SELECTED{"viewEvent_selected"};
inline constexpr Event<OpenRequest> OPEN_REQUEST{"openRequest"};
inline constexpr Event<LoadRequest> LOAD_REQUEST{"loadRequest"};
inline constexpr Event<LoadRequest> STOP_LOAD_REQUEST{"stopLoadRequest"};
inline constexpr Event<> FIND_DICOM_DATA{"findDICOMData"};
inline constexpr Event<StudyPtr> SHARE_REQUEST{"shareRequest"};
/// Info of these two: the chosen value.
inline constexpr Event<> STUDY_VIEW_FILTER_CHANGED{"studyViewFilterChanged"};
inline constexpr Event<> STUDY_SORT_CHANGED{"studySortChanged"};
inline constexpr Event<> TERMS_ACCEPTED{"viewEvent_termsAccepted"};
inline constexpr Event<> ORDER_EXAM{"viewComponent_orderExam"};
inline constexpr Event<> GO_TO_ORDER_EXAM{"viewEvent_goToOrderExam"};
inline constexpr Event<> GO_TO_VIEWER{"viewEvent_goToViewer"};
inline constexpr Event<> GO_TO_CONFERENCE{"viewEvent_goToConference"};
inline constexpr Event<> MY_GROUP{"myGroup"};
inline constexpr Event<> CDS_AGE_SEX_CHANGED{"vieweVent_ageSexChanged"};
inline constexpr Event<> CDS_MODALITY_CHANGED{"viewEvent_cdsModalityChanged"};
inline constexpr Event<> CDS_BODY_AREA_CHANGED{"viewEvent_cdsBodyAreaChanged"};
inline constexpr Event<> CDS_PROCEDURE_CHANGED{"viewEvent_cdsProcedureChanged"};
inline constexpr Event<> CDS_RETRIEVE_SCORE{"viewEvent_cdsRetrieveScore"};
inline constexpr Event<> CDS_REQUEST{"viewEvent_cdsRequest"};
inline constexpr Event<StudyPtr> DELETE_STUDY{"viewEvent_deleteStudy"};
inline constexpr Event<> AUTOLOGOUT_CHANGED{"viewEvent_autologoutChanged"};
inline constexpr Event<> AUTOLOGOUT_TIMOUT_CHANGED{"viewEvent_autologoutTimeoutChanged"};
inline constexpr Event<> CONTENT_LIMIT_CAHNGED{"viewEvent_contentLimitCjanged"};
inline constexpr Event<quint32> COLOR_CHANGED{"viewEvent_colorChanged"};
inline constexpr Event<> MY_IMPORT_TIME_INTERVAL{"viewEvent_myImportTimeInterval"};
inline constexpr Event<> MY_PATIENTS{"viewEvent_myPatients"};
/// These two carry a time interval where the screen offers one.
inline constexpr Event<QString> COMPLETED_PATIENTS{"viewEvent_completedPatients"};
inline constexpr Event<QString> SCHEDULED_PATIENTS{"viewEvent_scheduledPatients"};
inline constexpr Event<int> SCREEN_CHANGED{"viewEvent_screenChanged"};
inline constexpr Event<QSize> VIDEO_SIZE_CHANGED{"viewEvent_videoSizeChanged"};
inline constexpr Event<> OWN_STUDY_LIST{"viewEvent_ownStudyList"};
inline constexpr Event<> SHARED_STUDY_LIST{"viewEvent_sharedStudyList"};
/// The wanted flag.
inline constexpr Event<bool> REVIEWED{"viewEvent_reviewed"};
inline constexpr Event<> GET_PRIOR_REPORTS{"viewEvent_getPriorReports"};
inline constexpr Event<std::variant<StudyPtr, SeriesPtr, ImagePtr>> VIEW{"viewEvent_view"};
inline constexpr Event<> VIEW_SERIES{"viewEvent_viewSeries"};
inline constexpr Event<SeriesPtr> VIEW_IMAGES{"viewEvent_viewImages"};
inline constexpr Event<QRetrievePtr> ADVANCED_SEARCH{"viewEvent_advancedSearch"};

} // namespace ViewEvent

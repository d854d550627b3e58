// Which command runs for which notification, by area.
#include "core/facade/ApplicationFacade.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/notifications/DSNotification.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/GroupNotification.h"
#include "core/notifications/LoginNotification.h"
#include "core/notifications/MediaNotification.h"
#include "core/notifications/ModeNotification.h"
#include "core/notifications/OrderExamNotification.h"
#include "core/notifications/PlayNotification.h"
#include "core/notifications/SelectNotification.h"
#include "core/notifications/ServiceNotification.h"
#include "core/notifications/SettingsNotification.h"
#include "core/notifications/ToolNotification.h"
#include "core/notifications/ViewNotification.h"

// Core
#include "core/controller/core/ClearProxyCommand.h"
#include "core/controller/core/NavigationCommands.h"
#include "core/controller/core/StartupCommands.h"

// Sign-in
#include "core/controller/signin/LoginCommand.h"
#include "core/controller/signin/LogoutCommand.h"

// Study library
#include "core/controller/library/LoadingCommands.h"
#include "core/controller/library/SelectionCommands.h"
#include "core/controller/library/SelectionMacros.h"

// Viewing tools and cine play
#include "core/controller/display/ReferenceLineCommands.h"
#include "core/controller/display/ToolCommands.h"

// Viewer
#include "core/controller/viewer/BrowsingCommands.h"
#include "core/controller/viewer/LayoutCommands.h"
#include "core/controller/viewer/OpeningCommands.h"

// Worklists
#include "core/controller/worklists/ReviewedFlagCommands.h"
#include "core/controller/worklists/WorklistCommands.h"

// Archive search and moves
#include "core/controller/search/OpenSimpleSearchViewCommand.h"
#include "core/controller/search/SearchCommands.h"

// Reports and priors
#include "core/controller/reports/ReportCommands.h"

// Sharing
#include "core/controller/sharing/SharingCommands.h"

// Conference
#include "core/controller/conference/ConnectionCommands.h"
#include "core/controller/conference/NewMessagePostedCommand.h"
#include "core/controller/conference/SyncSupportCommands.h"

// Groups
#include "core/controller/groups/GroupEditingCommands.h"
#include "core/controller/groups/GroupListCommands.h"

// Order exam and decision support
#include "core/controller/forms/OrderExamCommands.h"

// My patients
#include "core/controller/mypatients/OpenMyPatientsCommand.h"

// Runs from the constructor, so the pairs are in place before startup() can send STARTUP. Each
// command's execute() has to accept the body that its notification carries, so a change to either
// side means a look at the senders too. No notification is listed twice.
void ApplicationFacade::registerCommands()
{
    // Core
    registerCommand<ApplicationStartupCommand>(STARTUP);
    // This command is also the base of the series list, key image and patient list commands below,
    // so a change to it can reach them as well.
    registerCommand<OpenViewCommand>(ViewNotification::CHANGE_VIEW);
    registerCommand<PopViewCommand>(ViewNotification::POP_VIEW);
    // OpenStudyListViewCommand does not come this way. It calls Navigation::popToMenu() itself, so
    // a step added to this command would not run there.
    registerCommand<PopToMenuCommand>(ViewNotification::POP_TO_MENU);
    registerCommand<ClearProxyCommand>(ServiceNotification::CLEAR_PROXY);

    // Sign-in
    registerCommand<LoginCommand>(LoginNotification::LOGIN_COMMAND);
    // The counterpart of BEGIN_VIEWER_SESSION: the refresh task started there has to end with the
    // session, or it would go on asking for worklists after sign-out.
    registerCommand<LogoutCommand>(LoginNotification::LOGOUT_COMMAND);

    // Study library
    registerCommand<LoadDICOMDataCommand>(DataNotification::LOAD_STUDIES);
    registerCommand<ReloadDICOMDataCommand>(DataNotification::RELOAD_STUDIES);
    // The periodic refresh sends this without a body while the library is still NOT_LOADED, so the
    // command has to serve a first load as well as a later reload.
    registerCommand<ReloadStudiesCommandAndCompare>(DataNotification::RELOAD_STUDY_AND_COMPARE);
    registerCommand<AddStudyInfoToLibraryCommand>(DataNotification::ADD_STUDIY_INFO_TO_LIBRARY);
    // The opening commands send this with a study id and a series id, and only for a series that
    // is neither loading nor complete.
    registerCommand<LoadImagesCommand>(DataNotification::LOAD_IMAGES);
    registerCommand<LoadImagesInAllSeriesInStudy>(
        DataNotification::LOAD_IMAGES_IN_ALL_SERIES_IN_STUDY);
    registerCommand<StopImagesLoadingCommand>(DataNotification::STOP_LOADING_IMAGES_IN_STUDY);
    // Sent for a reviewed exam just before its studies leave the library. An empty study id stands
    // for the study on the active panel, so a sender whose id may be empty has to check it first.
    registerCommand<StopLoadImagesInAllSeriesInStudyCommand>(
        DataNotification::STOP_LOAD_IMAGES_IN_ALL_SERIES_IN_STUDY);
    registerCommand<RemoveStudyContentCommand>(DataNotification::REMOVE_STUDY_CONTENT);
    registerCommand<DeleteStudyCommand>(DataNotification::DELETE_STUDY);
    registerCommand<ChangeSessionModeCommand>(DataNotification::CHANGE_SESSION_MODE);
    registerCommand<SessionModeChangedCommand>(DataNotification::SESSION_MODE_CHANGED);
    registerCommand<ChangeDisplayingDataMode>(DataNotification::DISPLAYING_DATA_MODE_CHANGING);
    registerCommand<SettingsChangedCommand>(SettingsNotification::SETTING_CHANGED);
    // Comes in two forms. The opening commands send a study id with the first key, and the split
    // screen command sends an empty id with the key of a panel that is going, to empty it. Both
    // have to keep working.
    registerCommand<SelectStudyCommand>(SelectNotification::SELECT_STUDY);
    registerCommand<SelectFirstStudyCommand>(SelectNotification::SELECT_FIRST_STUDY);
    // Empty ids with a key are an order to clear that panel, as when a volume has fewer series
    // left than panels. They must not be taken for missing data.
    registerCommand<SelectSeriesCommand>(SelectNotification::SELECT_SERIES);
    // The last step of opening a key image's original, sent once the image is among the loaded
    // ones of its series.
    registerCommand<SelectLoadedImageCommand>(SelectNotification::SELECT_LOADED_IMAGE);
    registerCommand<ResetSelectedSeriesCommand>(SelectNotification::RESET_SELECTED_SERIES);
    registerCommand<ResetSelectedImageCommand>(SelectNotification::RESET_SELECTED_IMAGE);
    registerCommand<SelectNextLoadedImageInCurrentSessionCommand>(
        SelectNotification::SELECT_NEXT_LOADED_IMAGE_IN_CURRENT_SESSION);
    registerCommand<SelectPreviousLoadedImageInCurrentSessionCommand>(
        SelectNotification::SELECT_PREVIOUS_LOADED_IMAGE_IN_CURRENT_SESSION);
    registerCommand<SelectNextSeriesCommand>(DataNotification::SELECT_NEXT_SERIES);
    registerCommand<SelectPreviousSeriesCommand>(DataNotification::SELECT_PREVIOUS_SERIES);
    // This and the next two are separate from SELECT_STUDY, SELECT_SERIES and SELECT_LOADED_IMAGE
    // above and run other commands, so a sender has to pick the right one of each pair.
    registerCommand<StudySelectedMacroCommand>(DICOMLibraryNotification::STUDY_SELECTED);
    registerCommand<SeriesSelectedMacrocommand>(DICOMLibraryNotification::SERIES_SELECTED);
    registerCommand<ImageSelectedMacrocommand>(DICOMLibraryNotification::LOADED_IMAGE_SELECTED);

    // Viewing tools and cine play
    registerCommand<ChangeActiveToolCommand>(ToolNotification::CHANGE_ACTIVE_TOOL);
    // This command has a static forgetKey(), which the split screen command calls for each key
    // that goes. Whatever else it comes to remember per key has to be dropped there too.
    registerCommand<UpdateAllowedToolListCommand>(ToolNotification::UPDATE_ALLOWED_TOOL_LIST);
    registerCommand<SetDeltaXYShiftCommand>(ToolNotification::SET_DELTA_XY_SHIFT);
    registerCommand<SetXYShiftCommand>(ToolNotification::SET_XY_SHIFT);
    registerCommand<SetZoomCommand>(ToolNotification::SET_ZOOM_LEVEL);
    registerCommand<ChangeFlipCommand>(ToolNotification::CHANGE_FLIP);
    registerCommand<SetRotationCommand>(ToolNotification::SET_ROTATION_LEVEL);
    registerCommand<SetWindowLevelCommand>(ToolNotification::SET_WINDOW_LEVEL);
    registerCommand<ChangeRulerInfoCommand>(ToolNotification::CHANGE_RULER_INFO);
    registerCommand<SetCursorAllowedCommand>(ToolNotification::SET_CURSOR_ALLOWED);
    registerCommand<SetCursorEnabledCommand>(ToolNotification::SET_CURSOR_ENABLED);
    registerCommand<ChangeRotationLevelCommand>(DataNotification::CHANGE_ROTATION_LEVEL);
    // Panels added during play do not depend on this being sent again, because they read the state
    // from PlayingProxy when their tool proxy is made.
    registerCommand<StartPlayCommand>(PlayNotification::START_PLAYING);
    registerCommand<StopPlayCommand>(PlayNotification::STOP_PLAYING);
    registerCommand<ChangePlaySpeedCommand>(PlayNotification::CHANGE_PLAYING_SPEED);
    // Not the request, which is CHANGE_SPLIT_SCREEN_MODE below. On the way from 4 keys to 1, the
    // proxies of "3", "2" and "1" are still registered when the new mode is written, and are
    // removed after it.
    registerCommand<SplitScreenModeChangedCommand>(ViewNotification::SPLIT_SCREEN_MODE_CHANGED);
    registerCommand<ActiveKeyChangedCommand>(ViewNotification::ACTIVE_KEY_CHANGED);
    registerCommand<ImageListUpdatedCommand>(DICOMLibraryNotification::LOADED_IMAGE_LIST_UPDATED);
    registerCommand<LibraryResetCommand>(DICOMLibraryNotification::LIBRARY_RESET);

    // Viewer
    registerCommand<OpenStudyListViewCommand>(ViewNotification::OPEN_STUDY_LIST_VIEW);
    // Needs a study as its body; null throws std::invalid_argument.
    registerCommand<OpenSeriesListViewCommand>(ViewNotification::OPEN_SERIES_LIST_VIEW);
    // Takes a study or a series. A study gives key images only if it was moved, and a series only
    // if it is a key image series itself.
    registerCommand<OpenKeyImagesViewCommand>(ViewNotification::OPEN_KEY_IMAGES_VIEW);
    // Has no body and so cannot say what to show. VIEW_STUDY and VIEW_SERIES send it last, when
    // the selection and the panels are set.
    registerCommand<OpenViewerCommand>(ViewNotification::OPEN_VIEWER);
    registerCommand<OpenMyPatientsCommand>(ViewNotification::OPEN_MY_PATIENTS);
    // The body may be a bare search result or worklist row, because the command looks the study up
    // in the library by its node id.
    registerCommand<ViewStudyCommand>(ViewNotification::VIEW_STUDY);
    // VIEW_KEY_IMAGE relies on this to start the load. If the command returned early for a series
    // not yet loaded, the key image would end in the error alert, since no load would be running
    // to wait for.
    registerCommand<ViewSeriesCommand>(ViewNotification::VIEW_SERIES);
    // Ignores an image that is not marked as a key image, and opens nothing if no study in the
    // library has the series it refers to.
    registerCommand<ViewKeyImageCommand>(ViewNotification::VIEW_KEY_IMAGE);
    // Sent at each opening of a study or series, even if the mode stays the same. With equal key
    // counts only the mode is written.
    registerCommand<ChangeSplitScreenModeCommand>(ViewNotification::CHANGE_SPLIT_SCREEN_MODE);
    // On a phone, VIEW_SERIES sends 0 here so that the chosen series is the one in sight.
    registerCommand<ChangeActiveSubscreenIndexCommand>(
        ViewNotification::CHANGE_ACTIVE_SUBSCREEN_INDEX);
    // The body is optional: a value sets the overlay, and none flips it, so two empty ones in a
    // row change nothing in the end.
    registerCommand<ChangeOverlayVisibilityCommand>(ViewNotification::CHANGE_OVERLAY_VISIBILITY);
    registerCommand<ChangeScreenLockCommand>(ViewNotification::CHANGE_SCREEN_LOCK);

    // Worklists
    registerCommand<BeginViewerSessionCommand>(DataNotification::BEGIN_VIEWER_SESSION);
    registerCommand<UpdateStudyListsCommand>(DataNotification::UPDATE_STUDY_LISTS);
    // The body is a request and a model name, which may be empty only for the completed and
    // scheduled kinds. Any other kind without a name throws std::logic_error.
    registerCommand<LoadSchedulingListCommand>(DataNotification::LOAD_SCHEDULING_LIST);
    // Does nothing for an empty accession number, while an earlier change to the same exam is
    // loading, or when a list already has the value.
    registerCommand<SetStudyReviewedFlagCommand>(DataNotification::SET_STUDY_REVIEWED_FLAG);
    // The body has to carry the value that was asked for: ERROR writes back its opposite, and
    // COMPLETE takes the studies out of the library only if it is true.
    registerCommand<StudyReviewedFlagStatusChangedCommand>(
        DataNotification::STUDY_REVIEWED_FLAG_STATUS_CHANGED);
    registerCommand<OpenReviewedPatientListViewCommand>(
        ViewNotification::OPEN_REVIEWED_PATIENT_LIST_VIEW);
    registerCommand<OpenCompletedPatientListViewCommand>(
        ViewNotification::OPEN_COMPLETED_PATIENT_LIST_VIEW);
    registerCommand<OpenScheduledPatientListViewCommand>(
        ViewNotification::OPEN_SCHEDULED_PATIENT_LIST_VIEW);

    // Archive search and moves
    registerCommand<OpenSimpleSearchViewCommand>(ViewNotification::OPEN_SIMPLE_SEARCH_VIEW);
    registerCommand<SaveQRetrieveDataCommand>(DataNotification::SAVE_QRETRIEVE_DATA);
    registerCommand<SaveAndDoQRetrieveCommand>(DataNotification::SAVE_AND_DO_QRETRIEVE);
    registerCommand<SelectQRGroupCommand>(DataNotification::SELECT_QR_GROUP);
    registerCommand<ReloadQRGroupListCommand>(DataNotification::RELOAD_QR_GROUP_LIST);
    registerCommand<ReloadQRServersListCommand>(DataNotification::RELOAD_QR_SERVERS_LIST);
    registerCommand<GetPageCommand>(DataNotification::GET_PAGE);
    // The move screen is also reached without a notification of this group: VIEW_STUDY pushes it
    // directly when the library lacks the study.
    registerCommand<MoveStudiesCommand>(DataNotification::MOVE_STUDIES);
    registerCommand<RepeatRequestInQRProxyCommand>(
        DataNotification::REPEAT_LAST_REQUEST_IN_QRPROXY);
    registerCommand<StopQROperationsCommand>(DataNotification::STOP_QR_OPERATIONS);
    registerCommand<CheckMoveStatusForStudyCommand>(DataNotification::CHECK_MOVE_STATUS_FOR_STUDY);

    // Reports and priors
    registerCommand<OpenReportViewCommand>(ViewNotification::OPEN_REPORT_VIEW);
    registerCommand<FindRelevantPriorsCommand>(DataNotification::FIND_RELEVANT_PRIORS);
    registerCommand<LoadStudiesAfterRetrievingCommand>(
        DataNotification::LOAD_STUDIES_AFTER_RETRIEVING);

    // Sharing
    registerCommand<OpenShareStudyCommand>(ViewNotification::OPEN_SHARE_STUDY);
    registerCommand<LoadSharedUserListCommand>(DataNotification::LOAD_SHARED_USER_LIST);
    registerCommand<ShareStudyCommand>(DataNotification::SHARE_STUDY);
    registerCommand<AddGuestUserCommand>(DataNotification::ADD_GUEST_USER);
    registerCommand<LoadUserNamesListCommand>(DataNotification::LOAD_USER_NAMES_LIST);
    registerCommand<LoadSharedUsersListInShareStudyProxyCommand>(
        DataNotification::LOAD_USERS_LIST_IN_SHARE_STUDIES_PROXY);

    // Conference. UserTypeChangedCommand maps the commands of each role.
    registerCommand<ConnectToGroupCommand>(MediaNotification::CONNECT_TO_GROUP);
    registerCommand<ConnectToGroupByNameCommand>(MediaNotification::CONNECT_TO_GROUP_BY_NAME);
    registerCommand<DisconnectCommand>(MediaNotification::DISCONNECT);
    registerCommand<MediaStatusChangedCommand>(MediaNotification::MEDIA_CONNECTOR_STATUS_CHANGED);
    registerCommand<SelectUserByIdCommand>(MediaNotification::SELECT_USER_BY_ID);
    registerCommand<SuperUserChangedCommand>(MediaNotification::SUPER_USER_CHANGED);
    // The map is not complete when this method ends, since the commands of each role are added
    // later, at run time. To find what runs for a notification, look there as well.
    registerCommand<UserTypeChangedCommand>(MediaNotification::USER_TYPE_CHANGED);
    registerCommand<PostNewMessageCommand>(MediaNotification::POST_NEW_MESSAGE);
    registerCommand<PostNewMessageImmediatelyCommand>(
        MediaNotification::POST_NEW_MESSAGE_IMMEDIATELY);
    registerCommand<PostFullSyncMessageCommand>(MediaNotification::POST_FULL_SYNC_MESSAGE);
    registerCommand<PostChatMessageCommand>(MediaNotification::POST_CHAT_MESSAGE);
    registerCommand<NewMessagePostedCommand>(MediaNotification::NEW_MESSAGE_POSTED);
    // The constant is a SelectNotification, although the command belongs to the conference.
    registerCommand<FindAndSelectStudyCommand>(SelectNotification::FIND_AND_SELECT_STUDY);

    // Groups
    registerCommand<LoadGroupListCommand>(GroupNotification::LOAD_GROUP_LIST);
    // This one comes from ModeNotification, unlike the rest of the group commands.
    registerCommand<ChangeGroupModeCommand>(ModeNotification::CHANGE_GROUP_MODE);
    registerCommand<SelectGroupCommand>(GroupNotification::SELECT_GROUP);
    registerCommand<UpdateGroupListFromNewSourceCommand>(
        GroupNotification::UPDATE_GROUP_LIST_FROM_NEW_SOURCE);
    registerCommand<UpdateGroupInfoFromBasicGroupInfoCommand>(
        GroupNotification::UPDATE_GROUP_INFO_FROM_BASIC_GROUP_INFO);
    registerCommand<AddNewGroupCommand>(GroupNotification::ADD_NEW_GROUP);
    registerCommand<RemoveGroupCommand>(GroupNotification::REMOVE_GROUP);
    registerCommand<ViewGroupCommand>(GroupNotification::VIEW_GROUP);
    registerCommand<EditGroupCommand>(GroupNotification::EDIT_GROUP);

    // Order exam and decision support
    registerCommand<LoadOEFormCommand>(OrderExamNotification::LOAD_OE_FORM);
    registerCommand<RepeatLastOEOperationCommand>(OrderExamNotification::REPEAT_LAST_OE_OPERATION);
    registerCommand<UpdateFormWrapperFromSourceCommand>(
        OrderExamNotification::UPDATE_FORM_WRAPPER_FROM_SOURCE);
    registerCommand<ChangeFormSelectedIndexCommand>(
        OrderExamNotification::CHANGE_FORM_SELECTED_INDEX);
    registerCommand<SubmitOEFormCommand>(OrderExamNotification::SUBMIT_OE_FORM);
    registerCommand<SubmitOEFormAsJSONCommand>(OrderExamNotification::SUBMIT_OE_FORM_AS_JSON);
    registerCommand<ResetOEWrapperCommand>(OrderExamNotification::RESET_OE_FORM_WRAPPER);
    registerCommand<CloseOESessionCommand>(OrderExamNotification::CLOSE_OE_SESSION);
    registerCommand<CloseCDSSessionCommand>(OrderExamNotification::CLOSE_CDS_SESSION);
    // A different request from REPEAT_LAST_OE_OPERATION above. Each has its own command, so a
    // retry has to be sent to the side whose operation it repeats.
    registerCommand<RepeatLastDSOperationCommand>(DSNotification::REPEAT_LAST_OPERATION);

    // My patients
}

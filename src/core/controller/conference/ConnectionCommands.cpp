/*
 * Turns joins, status changes and role changes of a conference into changes of the study filter,
 * the study list, the tools and the set of mapped sync commands. The connector holds the group,
 * the role and the status, and the commands read them from it afresh instead of keeping a copy. A
 * join hands the connector offerStudies as a callback, and a role change runs the same function
 * after it has remapped the sync commands. What a viewer may see also depends on whether a
 * presenter is known, so offerStudies runs SuperUserChangedCommand for that part.
 */
#include "core/controller/conference/ConnectionCommands.h"

#include "core/controller/conference/SyncSupportCommands.h"
#include "core/facade/ApplicationFacade.h"
#include "core/model/conference/MediaConnectorProxy.h"
#include "core/model/conference/NewTextChatProxy.h"
#include "core/model/core/ViewTypesProxy.h"
#include "core/model/display/ToolsProxy.h"
#include "core/model/groups/GroupProxy.h"
#include "core/model/library/DICOMDataLoader.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/signin/UserDataProxy.h"
#include "core/notifications/AlertNotification.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/MediaNotification.h"
#include "core/notifications/PlayNotification.h"
#include "core/notifications/ToolNotification.h"
#include "core/notifications/ViewNotification.h"
#include "records/library/DICOMDataCommandInfo.h"

namespace {

void resetViewingState()
{
    Notifier::sendNotification(PlayNotification::STOP_PLAYING);
    app().getViewTypeProxy()->setSessionMode(SessionMode::MY_SESSION);
    app().getViewTypeProxy()->setDisplayingDataMode(DataMode::ALL);
    app().getToolProxy()->reset();
}

// An empty list still installs a filter, one that names no study. That differs from a null filter,
// which allowAllStudies uses to lift the limit.
void allowStudies(const StudyList& studies)
{
    QStringList nodeIDs;
    for (const StudyPtr& study : studies)
        nodeIDs << study->nodeID;
    app().dicomLibrary()->setStudyFilter(std::make_shared<StudyFilter>(nodeIDs));
}

void allowAllStudies()
{
    if (app().dicomLibrary()->studyFilter())
        app().dicomLibrary()->setStudyFilter(nullptr);
}

// Without a login nothing is requested, even when forced. Otherwise a suffix equal to the loader's
// current one is skipped, so repeated role changes do not load the same list again; `forced`
// overrides that check.
void reloadStudyList(const QString& suffix, bool forced = false)
{
    const bool isCurrent = app().getDICOMDataLoaderProxy()->studyListUrlSuffix() == suffix;
    if (app().getUserDataProxy()->isLoggedIn() && (forced || !isCurrent))
        Notifier::sendNotification(DataNotification::RELOAD_STUDIES,
                                   LoadStudyListInstruction{suffix});
}

// Body is deduced from the notification, so callers name just the command. An unwanted mapping is
// removed rather than left alone, which lets a role change go through the whole table without
// knowing the previous role.
template <class C, class Body>
void mapIf(bool wanted, Notification<Body> notification)
{
    if (wanted)
        app().registerCommand<C>(notification);
    else
        app().removeCommand(notification);
}

// With UserType::NONE all three flags are false, so this removes each mapping listed here. A new
// sync command needs a line in the block of its role, or it will outlive that role.
void mapSyncCommands(const QString& type)
{
    using namespace DataNotification;
    using namespace DICOMLibraryNotification;
    using namespace PlayNotification;
    using namespace ToolNotification;
    using ViewNotification::SCREEN_ORIENTATION_CHANGED;

    const bool presenter = type == UserType::SUPER_USER;
    mapIf<PlayingStartedSyncSupportCommand>(presenter, PLAYING_START);
    mapIf<PlayingStoppedSyncSupportCommand>(presenter, PLAYING_STOP);
    mapIf<PlayingSpeedChangedSyncSupportCommand>(presenter, PLAYING_SPEED_CHANGED);
    mapIf<ActiveToolChangedSyncSupportCommand>(presenter, ACTIVE_TOOL_CHANGE);
    mapIf<XYShiftUpdatedSyncSupportCommand>(presenter, XY_SHIFT_UPDATED);
    mapIf<ZoomChangedSyncSupportCommand>(presenter, ZOOM);
    mapIf<ZoomChangedSyncSupportCommand>(presenter, ZOOM_SYNCHRONIZED);
    mapIf<WindowLevelChangedSyncSupportCommand>(presenter, WINDOW_LEVEL_CHANGE);
    mapIf<RotationChangedSyncSupportCommand>(presenter, ROTATION);
    mapIf<FlipChangedSyncSupportCommand>(presenter, FLIP);
    mapIf<RulerInfoChangedSyncSupportCommand>(presenter, RULER_INFO_CHANGED);

    const bool viewer = type == UserType::STANDARD_USER;
    mapIf<StudyLoaderStatusChangedSyncSupportCommand>(viewer, STUDY_LOAD_STATUS);
    mapIf<ImageLoadingStatusChangedSyncSupportCommand>(viewer, IMAGES_LOADING_STATUS);

    const bool either = presenter || viewer;
    mapIf<ScreenOrientationChangedSyncSupportCommand>(either, SCREEN_ORIENTATION_CHANGED);
    mapIf<CursorEnabledChangedSyncSupportCommand>(either, CURSOR_ENABLED_CHANGED);
    mapIf<CursorPositionChangedSyncSupportCommand>(either, CURSOR_POSITION_CHANGED);
}

} // namespace

void ConnectToGroupCommand::connectToGroup(const GroupPtr& group)
{
    MediaConnectorProxy* connector = app().mediaConnector();
    // The role is read after this call, so the selection is cleared according to the role the
    // connector reports by then.
    connector->connectToGroup(group, UserTypeChangedCommand::offerStudies);
    // Until the presenter's selection arrives.
    if (connector->isViewer())
        sendNotification(SelectNotification::SELECT_STUDY);
}

void ConnectToGroupByNameCommand::execute(const QString& title, const QString& mode)
{
    if (title.isEmpty())
        return;
    for (const Word list : {GroupMode::OWN, GroupMode::SHARED}) {
        // Only a mode that confirmMode accepts narrows the search: with SHARED the pass over the
        // own groups is skipped. An unrecognised mode counts as none, so both lists are searched,
        // own groups first. If neither has the title, nothing happens.
        if (GroupMode::confirmMode(mode) && mode != list)
            continue;
        if (const GroupPtr group = findGroupByName(title, list))
            return connectToGroup(group);
    }
}

// The title must match exactly, including case; among equal titles the first in the list wins.
GroupPtr ConnectToGroupByNameCommand::findGroupByName(const QString& title, const QString& mode)
{
    for (const GroupPtr& group : app().getGroupProxy()->getGroupList(mode)->source()) {
        if (group->title.get() == title)
            return group;
    }
    return nullptr;
}

void DisconnectCommand::execute()
{
    app().mediaConnector()->disconnect();
}

void SelectUserByIdCommand::execute(const QString& id)
{
    app().mediaConnector()->setSelectedUserById(id);
}

// CONNECTED changes nothing here, because the preparation is done while CONNECTING. Any other
// status counts as the end of the session: the cursor is switched off and the viewing state reset.
void MediaStatusChangedCommand::execute(const QString& status)
{
    const MediaConnectorProxy* connector = app().mediaConnector();
    if (status == NetworkStatus::CONNECTED)
        return;
    if (status != NetworkStatus::CONNECTING) {
        sendNotification(ToolNotification::SET_CURSOR_ENABLED, false);
        return resetViewingState();
    }

    app().retrieveProxy<NewTextChatProxy>()->clear();
    // A viewer starts from a clean state and gets no advice about studies, since the presenter
    // chooses them.
    if (connector->isViewer())
        return resetViewingState();
    // Needs a last group to be set by the time the status is CONNECTING. No study gives a warning,
    // exactly one is selected straight away, and with two or more the choice stays with the user.
    const StudyList& studies = connector->lastConnectedGroup()->studyList;
    if (studies.empty()) {
        sendNotification(AlertNotification::WARNING, "You have no exams added to this session. "
                                                     "Edit and select an exam(s) for review.");
    } else if (studies.size() == 1) {
        sendNotification(SelectNotification::SELECT_FIRST_STUDY);
    }
}

void SuperUserChangedCommand::execute(const UserNetPtr& presenter)
{
    if (!app().mediaConnector()->isViewer())
        return;
    // Without a presenter the viewer gets a filter with an empty list. If such a filter is already
    // in place it is kept, so a repeated call does not set it again.
    const auto& filter = app().dicomLibrary()->studyFilter();
    if (presenter)
        allowAllStudies();
    else if (!filter || filter->allowedStudies() != QStringList())
        allowStudies({});
}

// The tools are reset before the mapping changes, so whatever the reset announces meets the old
// role's commands and not those of the new one. The tool list is updated last, when the role's
// studies have been offered.
void UserTypeChangedCommand::execute(const QString& type)
{
    app().getToolProxy()->reset();
    mapSyncCommands(type);
    offerStudies();
    // A role can be lost while the connector still runs; the session is then closed as well.
    if (type == UserType::NONE && app().mediaConnector()->isRunning())
        sendNotification(MediaNotification::DISCONNECT);
    sendNotification(ToolNotification::UPDATE_ALLOWED_TOOL_LIST);
}

void UserTypeChangedCommand::offerStudies()
{
    const MediaConnectorProxy* connector = app().mediaConnector();
    const GroupPtr group = connector->lastConnectedGroup();
    // A presenter keeps the whole list loaded and has it filtered down to the group's studies. A
    // viewer instead loads a list by the group's id, so there the filter serves only to hide
    // everything while no presenter is known.
    if (connector->isPresenter()) {
        allowStudies(group->studyList);
        reloadStudyList(LoadStudyListInstruction::WHOLE_LIST);
    } else if (connector->isViewer()) {
        run<SuperUserChangedCommand>(connector->superUserInfo());
        // The demo session would load its own list in place of the group's.
        app().getViewTypeProxy()->setSessionMode(SessionMode::MY_SESSION);
        // While disconnected, the group's list is loaded again even if its suffix is already the
        // current one.
        reloadStudyList(LoadStudyListInstruction::getURLSuffixByGroupId(group->id),
                        connector->status() == NetworkStatus::DISCONNECTED);
    } else {
        // Outside a role the limits of the last session are lifted, and the whole list returns if
        // a group's list was loaded.
        allowAllStudies();
        reloadStudyList(LoadStudyListInstruction::WHOLE_LIST);
    }
}

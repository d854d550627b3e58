/*
 * Loads the study list and the images, and keeps the library, the content limit and the running
 * downloads in step. Commands for a whole study run the single-series commands once per series id.
 * Images are requested only for a study that loadableStudy accepts. Where content is removed,
 * downloads are stopped first, while the library can still find the study and its series.
 */
#include "core/controller/library/LoadingCommands.h"

#include "core/controller/library/SelectionCommands.h"
#include "core/facade/ApplicationFacade.h"
#include "core/model/core/ViewTypesProxy.h"
#include "core/model/library/ContentLimitProxy.h"
#include "core/model/library/DICOMDataLoader.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/library/StudyCMoveStatusProxy.h"
#include "core/model/reports/StudyLoadingAutomatizationRPProxy.h"
#include "core/model/signin/UserDataProxy.h"
#include "core/model/viewer/ViewProxy.h"
#include "core/model/worklists/DeleteStudyProxy.h"
#include "core/notifications/AlertNotification.h"
#include "core/notifications/DataNotification.h"
#include "records/core/SettingName.h"
#include "services/help/DLService.h"

namespace {

// Serves both to request the demo list and to recognise it later as the last one loaded.
constexpr Word DEMO_LIST{"demo"};

bool isSignedIn()
{
    return app().getUserDataProxy()->isLoggedIn();
}

bool isDemoSession()
{
    return app().getViewTypeProxy()->sessionMode() == SessionMode::DEMO_SESSION;
}

/// The study, if its images can and may be loaded. Only a missing right is explained to the user.
StudyPtr loadableStudy(const QString& nodeID)
{
    StudyPtr study = app().dicomLibrary()->getStudyInformation(nodeID);
    // An unknown study, or one not yet moved and loaded on the server, is turned down silently.
    if (!study || !study->wasMoved || !study->isLoadedOnServer)
        return nullptr;
    if (study->content.contains(StudyContentType::IMAGES))
        return study;
    Notifier::sendNotification(AlertNotification::WARNING,
                               "You have no permissions to view images.");
    return nullptr;
}

} // namespace

void LoadDICOMDataCommand::execute(const std::optional<LoadStudyListInstruction>& instruction)
{
    // Without a signed-in user the request is dropped, not kept for later.
    if (!isSignedIn())
        return;
    DICOMDataLoader* loader = app().getDICOMDataLoaderProxy();
    const std::optional<QString>& last = loader->studyListUrlSuffix();
    // A demo session wins over any suffix given. After that come the instruction's suffix, the
    // last one used and the whole list. If the last list was the demo one and the session is no
    // longer a demo, the whole list is loaded, so demo studies don't carry over.
    if (isDemoSession())
        loader->loadStudiesInfo(DEMO_LIST);
    else if (instruction && instruction->urlSuffix)
        loader->loadStudiesInfo(*instruction->urlSuffix);
    else
        loader->loadStudiesInfo(last && *last != DEMO_LIST ? *last
                                                           : LoadStudyListInstruction::WHOLE_LIST);
}

void AddStudyInfoToLibraryCommand::execute(const StudyList& studies)
{
    // While some study has unloaded content, the list is monitored and empty entries stay, since
    // they may still be filled. Only a list without such studies has its empty content removed.
    const bool isImporting = DLService::hasUnloadedContent(studies);
    if (isImporting)
        app().retrieveProxy<StudyCMoveStatusProxy>()->addStudyListToMonitoring(DataMode::ALL);
    app().dicomLibrary()->setStudyList(studies);
    if (!isImporting)
        app().dicomLibrary()->removeEmptyContent();
    // Takes the list back from the library unfiltered, so that a filter set by the user does not
    // hide studies from this model.
    app().getStudyLoadingAutomatizationRPProxy()->updateFromStudyList(
        app().dicomLibrary()->getUnfilteredStudyList());
}

void ResetLibraryCommand::execute()
{
    app().dicomLibrary()->resetLibrary();
    // Goes with the reset above; otherwise the limit would go on counting studies that the library
    // no longer holds.
    app().getContentLimitProxy()->unregisterAllStudies();
}

void SetCOMPARELibrarySettingContentModeCommand::execute()
{
    app().dicomLibrary()->setSettingContentMode(SettingContentMode::COMPARE);
}

void StopStudyLoadingCommand::execute()
{
    app().getDICOMDataLoaderProxy()->stopStudiesLoading();
}

void LoadImagesCommand::execute(const LoadDICOMDataCommandInfo& info)
{
    if (const StudyPtr study = loadableStudy(info.studyNodeID))
        app().getDICOMDataLoaderProxy()->loadImagesFrome(info.studyNodeID, info.seriesID,
                                                         study->subType);
}

void LoadImagesInAllSeriesInStudy::execute(const LoadDICOMDataCommandInfo& info)
{
    const StudyPtr study = loadableStudy(info.studyNodeID);
    if (!study || study->seriesLibrary.empty())
        return;
    // The study may be open in several panels, so the tools of each are reset before new images
    // arrive.
    for (const QString& key : app().dicomLibrary()->studyIsSelectedForKeys(study))
        resetPanelTools(key);
    study->seriesImagesStatus = Status::LOADING;
    // Status and registration are set once for the study, before the first request goes out.
    app().getContentLimitProxy()->registerStudy(info.studyNodeID, DataMode::ALL);
    // Each run checks the study again through loadableStudy, so a series is requested only while
    // the study still qualifies.
    for (const QString& seriesID : DLService::getSeriesIDList(study->seriesLibrary))
        run<LoadImagesCommand>(LoadDICOMDataCommandInfo(info.studyNodeID, seriesID));
}

void StopImagesLoadingCommand::execute(const std::optional<LoadDICOMDataCommandInfo>& info)
{
    // With a body only the named series is stopped; without one, all image downloads are.
    if (info)
        app().getDICOMDataLoaderProxy()->stopImagesDownloadsIn(info->studyNodeID, info->seriesID);
    else
        app().getDICOMDataLoaderProxy()->stopAllImagesDownloads();
}

void StopLoadImagesInAllSeriesInStudyCommand::execute(const LoadDICOMDataCommandInfo& info)
{
    const DICOMLibrary* library = app().dicomLibrary();
    // An empty id means the study of the active panel.
    const StudyPtr study = info.studyNodeID.isEmpty()
                               ? library->getSelectedStudy(app().getViewProxy()->activeKey())
                               : library->getStudyInformation(info.studyNodeID);
    if (!study || study->seriesLibrary.empty())
        return;
    study->seriesImagesStatus = Status::NOT_LOADED;
    // Uses the id of the study found, because the one in info may be empty.
    for (const QString& seriesID : DLService::getSeriesIDList(study->seriesLibrary))
        run<StopImagesLoadingCommand>(
            std::optional(LoadDICOMDataCommandInfo(study->nodeID, seriesID)));
}

void RemoveStudyContentCommand::execute(const LoadDICOMDataCommandInfo& info)
{
    // Has to run first: it looks the study up in the library and needs its series, which the
    // removal below takes away.
    run<StopLoadImagesInAllSeriesInStudyCommand>(info);
    app().getContentLimitProxy()->unregisterStudy(info.studyNodeID);
    app().dicomLibrary()->removeStudyContent(info.studyNodeID);
}

void DeleteStudyCommand::execute(const StudyPtr& study)
{
    // An empty id would stop the active panel's study, and names nothing on the server.
    const QString nodeID = study->nodeID;
    // Such a study is only taken out of the library; the steps by id are left out.
    if (nodeID.isEmpty())
        return app().dicomLibrary()->removeStudy(study);
    // Sent before the removal, as stopping finds the study by its id in the library.
    sendNotification(DataNotification::STOP_LOAD_IMAGES_IN_ALL_SERIES_IN_STUDY, {nodeID});
    app().getContentLimitProxy()->unregisterStudy(nodeID);
    app().dicomLibrary()->removeStudy(study);
    // Comes after the local removal, so the study leaves the library without waiting for this
    // request.
    app().getDeleteStudyProxy()->deleteStudy(nodeID);
}

void ChangeSessionModeCommand::execute(const QString& mode)
{
    app().getViewTypeProxy()->setSessionMode(mode);
}

void SessionModeChangedCommand::execute()
{
    // The session mode decides which list LoadDICOMDataCommand loads, so a change calls for a
    // reload, but only if someone is signed in.
    if (isSignedIn())
        sendNotification(DataNotification::RELOAD_STUDIES);
}

void ChangeDisplayingDataMode::execute(const QString& mode)
{
    // In a demo session the request is ignored and the mode stays as it is.
    if (!isDemoSession())
        app().getViewTypeProxy()->setDisplayingDataMode(mode);
}

void SettingsChangedCommand::execute(const SettingValue& value, const QString& name)
{
    if (name != SettingName::LOADED_STUDIES_NUM)
        return;
    // The pointer is null when the setting holds something other than an int, and the limit then
    // becomes 1. An int of 5 gives a limit of 5.
    const int* limit = std::get_if<int>(&value);
    app().getContentLimitProxy()->setMaxStudiesNumber(limit ? *limit : 1);
}

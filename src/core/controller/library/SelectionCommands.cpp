#include "core/controller/library/SelectionCommands.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/display/PlayingProxy.h"
#include "core/model/display/ToolsProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/viewer/ViewProxy.h"
#include "core/notifications/PlayNotification.h"
#include "core/notifications/SelectNotification.h"
#include "core/notifications/ViewNotification.h"

namespace {

DICOMLibrary& library()
{
    return *app().dicomLibrary();
}

QString keyOrActive(const std::optional<QString>& key)
{
    return key && !key->isEmpty() ? *key : app().getViewProxy()->activeKey();
}

/// A panel whose series is not among its study's starts again at the first.
void selectNeighbourSeries(const QString& key, int direction)
{
    if (!(direction > 0 ? library().getHasNextSeries(key) : library().getHasPreviousSeries(key)))
        return;
    const SeriesList& series = library().getSelectedStudy(key)->seriesLibrary;
    const auto selected = std::ranges::find(series, library().getSelectedSeries(key));
    const SeriesPtr target = selected == series.end() ? series.front() : selected[direction];
    Notifier::sendNotification(SelectNotification::SELECT_SERIES,
                               {target->parentStudyNodeID, target->id, {}, key});
}

QStringList keysToStep(const std::optional<QString>& key)
{
    const ViewProxy* view = app().getViewProxy();
    const bool together = view->splitScreenMode().isSeriesSplit() && view->screensLocked() &&
                          !app().getPlayingProxy()->isPlaying();
    return together ? view->allowedKeys() : QStringList{keyOrActive(key)};
}

} // namespace

void resetPanelTools(const QString& key)
{
    if (auto* tools = app().getToolProxy(key)) {
        tools->setOriginAndDefaultWindowLevel();
        tools->reset();
    }
}

void SelectStudyCommand::execute(const SelectDICOMDataCommandInfo& info)
{
    if (library().holdsStudyID(info.key, info.studyNodeID))
        return;
    sendNotification(PlayNotification::STOP_PLAYING);
    if (info.key == TService::DEFAULT_KEY &&
        app().getViewProxy()->splitScreenMode().isSeriesSplit())
        sendNotification(ViewNotification::CHANGE_SPLIT_SCREEN_MODE, SplitScreenMode());
    resetPanelTools(info.key);
    library().selectStudy(info.studyNodeID, info.key, info.selectFirstElementAutomatically);
}

void SelectFirstStudyCommand::execute()
{
    if (const StudyList& studies = library().getStudiesInformationList(); !studies.empty())
        sendNotification(SelectNotification::SELECT_STUDY, {studies.front()->nodeID});
}

void SelectSeriesCommand::execute(const SelectDICOMDataCommandInfo& info)
{
    if (library().holdsSeriesID(info.key, info.seriesID))
        return;
    resetPanelTools(info.key);
    library().selectSerie(info.studyNodeID, info.seriesID, info.key,
                          info.selectFirstElementAutomatically);
}

void SelectLoadedImageCommand::execute(const SelectDICOMDataCommandInfo& info)
{
    library().selectLoadedImage(info.studyNodeID, info.seriesID, info.imageID, info.key);
}

void ResetSelectedSeriesCommand::execute(SelectDICOMDataCommandInfo info)
{
    info.key = keyOrActive(info.key);
    info.studyNodeID = library().getSelectedStudyNodeID(info.key);
    info.seriesID.clear();
    sendNotification(SelectNotification::SELECT_SERIES, info);
}

void ResetSelectedImageCommand::execute(const SelectDICOMDataCommandInfo& info)
{
    const QString key = keyOrActive(info.key);
    sendNotification(
        SelectNotification::SELECT_LOADED_IMAGE,
        {library().getSelectedStudyNodeID(key), library().getSelectedSerieID(key), {}, key});
}

void SelectNextSeriesCommand::execute(const std::optional<QString>& key)
{
    selectNeighbourSeries(keyOrActive(key), 1);
}

void SelectPreviousSeriesCommand::execute(const std::optional<QString>& key)
{
    selectNeighbourSeries(keyOrActive(key), -1);
}

void SelectNextLoadedImageInCurrentSessionCommand::execute(const std::optional<QString>& key)
{
    for (const QString& stepped : keysToStep(key))
        library().nextLoadedImageInCurrentSession(stepped);
}

void SelectPreviousLoadedImageInCurrentSessionCommand::execute(const std::optional<QString>& key)
{
    for (const QString& stepped : keysToStep(key))
        library().previousLoadedImageinCurrentSession(stepped);
}

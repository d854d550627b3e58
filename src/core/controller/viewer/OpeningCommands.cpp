/*
 * Turns a chosen study, series or key image into a filled viewer. The study and series commands
 * select the study, set the split, put series on the panels and then send OPEN_VIEWER, which
 * OpenViewerCommand answers with the phone or tablet view. The key image command sends VIEW_SERIES
 * to do all that, and may wait beyond its own execute() for the image.
 */
#include "core/controller/viewer/OpeningCommands.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/conference/MediaConnectorProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/notifications/AlertNotification.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/ViewNotification.h"
#include "core/view/core/Navigation.h"
#include "objects/alerts/Alerts.h"
#include "platform/ui/ViewNavigator.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "records/library/Modality.h"
#include "records/viewer/SplitScreenMode.h"
#include "services/help/DLService.h"
#include "skins/PopUpSkins.h"
#include "views/search/MoveStudyViewMaxi.h"
#include "views/viewer/maxi/ViewerViewMaxi.h"
#include "views/viewer/mini/ViewerViewMini.h"

namespace {

constexpr Word FIRST_KEY = TService::DEFAULT_KEY;
// Must match the S_2x2 structure in splitFor(), since panels 0 to 3 are filled by this count.
constexpr int PANELS_OF_A_VOLUME = 4;

bool followsPresenter()
{
    return app().mediaConnector()->isViewer();
}

/// CT and MR open with four series side by side.
bool isVolume(const StudyPtr& study)
{
    return study->modality.get() == Modality::CT || study->modality.get() == Modality::MR;
}

void splitFor(const StudyPtr& study)
{
    // Other studies get the default mode explicitly, so a grid left by the study before does not
    // stay.
    Notifier::sendNotification(ViewNotification::CHANGE_SPLIT_SCREEN_MODE,
                               isVolume(study) ? SplitScreenMode(SplitScreenType::SERIES_SPLIT,
                                                                 SplitScreenStructure::S_2x2)
                                               : SplitScreenMode());
}

void selectStudy(const StudyPtr& study, bool selectFirst)
{
    Notifier::sendNotification(SelectNotification::SELECT_STUDY,
                               {study->nodeID, {}, {}, FIRST_KEY, selectFirst});
}

void load(const SeriesPtr& series)
{
    if (series && series->status.get() != Status::LOADING &&
        series->status.get() != Status::COMPLETE)
        Notifier::sendNotification(DataNotification::LOAD_IMAGES,
                                   {series->parentStudyNodeID, series->id});
}

/// Without a series, clears the panel.
void showOnPanel(const SeriesPtr& series, int panel)
{
    // The key is the panel's number as text, so panel 2 has the key "2".
    const QString key = QString::number(panel);
    Notifier::sendNotification(
        SelectNotification::SELECT_SERIES,
        series ? SelectDICOMDataCommandInfo(series->parentStudyNodeID, series->id, {}, key)
               : SelectDICOMDataCommandInfo({}, {}, {}, key));
    load(series);
}

SeriesPtr seriesAt(const SeriesList& list, std::size_t position)
{
    // Past the end the answer is null, which load() ignores and showOnPanel() takes as an order to
    // clear.
    return position < list.size() ? list[position] : nullptr;
}

} // namespace

void ViewStudyCommand::execute(const StudyPtr& requested)
{
    if (followsPresenter() || !requested)
        return;
    // A search result or a worklist row only names the study; its series are in the library.
    const StudyPtr study = app().dicomLibrary()->getStudyInformation(requested->nodeID);
    // A record with an empty id counts as absent, just as null does.
    if (!study || study->nodeID.isEmpty()) {
        Navigation::push<MoveStudyViewMaxi>(requested);
        return;
    }

    // A volume does not ask for the first series here, because its panels are filled one by one
    // below.
    selectStudy(study, !isVolume(study));
    // The split comes before the panels, because it creates the tool state of new keys.
    splitFor(study);
    const SeriesList list = study->seriesLibrary;
    if (isVolume(study)) {
        for (int panel = 0; panel < PANELS_OF_A_VOLUME; ++panel) {
            // A series without images is skipped: with image counts of 20, 0 and 35, panels 0 and
            // 2 are filled and panels 1 and 3 are left as they are.
            if (const SeriesPtr series = seriesAt(list, panel); series && series->imagesNum > 0)
                showOnPanel(series, panel);
        }
        // If panel 0 was skipped, it may still hold a series of another study, which must not
        // stand beside this one's.
        const SeriesPtr first = app().dicomLibrary()->getSelectedSeries(FIRST_KEY);
        if (first && first->parentStudyNodeID != study->nodeID.get())
            showOnPanel(nullptr, 0);
    } else {
        load(seriesAt(list, 0));
    }
    sendNotification(ViewNotification::OPEN_VIEWER);
}

void ViewSeriesCommand::execute(const SeriesPtr& series)
{
    if (followsPresenter() || !series)
        return;
    const StudyPtr study = app().dicomLibrary()->getStudyInformation(series->parentStudyNodeID);
    const SeriesList list = study ? study->seriesLibrary : SeriesList();
    // By id, since a reload may have replaced the record meanwhile.
    const std::size_t position =
        std::ranges::find(list, series->id, &SeriesInfo::id) - list.begin();
    // For an unknown study the list is empty and both values are 0, so this also returns before a
    // null study is read.
    if (position == list.size())
        return;

    selectStudy(study, false);
    splitFor(study);
    // A volume shows the chosen series and the three after it. With position 5 of 7 series, panels
    // 0 and 1 get series 5 and 6, and panels 2 and 3 are cleared.
    for (int panel = 0; panel < (isVolume(study) ? PANELS_OF_A_VOLUME : 1); ++panel)
        showOnPanel(seriesAt(list, position + panel), panel);
    // A phone shows the active sub-screen alone, and the chosen series is on the first.
    if (app().isMini())
        sendNotification(ViewNotification::CHANGE_ACTIVE_SUBSCREEN_INDEX, 0);
    sendNotification(ViewNotification::OPEN_VIEWER);
}

void ViewKeyImageCommand::execute(const ImagePtr& keyImage)
{
    if (followsPresenter() || !keyImage || !keyImage->isKeyImage)
        return;
    // Kept in fields because the wait can outlast this call.
    _keyImage = keyImage;
    for (const StudyPtr& study : app().dicomLibrary()->getStudiesInformationList()) {
        if (!_refSeries)
            _refSeries = DLService::findBy(study->seriesLibrary, &SeriesInfo::id,
                                           keyImage->referencedSeriesId);
    }
    // An empty id would find the placeholder series of any patient.
    if (!_refSeries || _refSeries->id.isEmpty())
        return;

    // Sent before the check, because this is what asks for the images; until then the status says
    // nothing of a load to wait for.
    sendNotification(ViewNotification::VIEW_SERIES, _refSeries);
    if (isWaitOver()) {
        finish();
        return;
    }
    // The callbacks below use this object after execute() has returned. finish() is where the hold
    // is given back.
    keepAlive();
    _seriesLoadingIndicator = new SimpleLoadingIndicationPopUp;
    _seriesLoadingIndicator->setSkin(PopUpBlueSkin);
    _seriesLoadingIndicator->open(app().mainNavigator(), true);
    _seriesChanged = _refSeries->onChange([this] {
        // Not from inside the library's own steps, which go on to select the first image.
        _check = callLater([this] {
            if (isWaitOver())
                finish();
        });
    });
}

bool ViewKeyImageCommand::hasArrived()
{
    return _arrival.find(_refSeries->loadedImagesInfoList, _keyImage->id) >= 0;
}

bool ViewKeyImageCommand::isWaitOver()
{
    // The image itself ends the wait even while the rest of the series is loading. So does any
    // status but these two, which keeps a failed load from waiting for ever.
    const QString status = _refSeries->status;
    return hasArrived() || (status != Status::LOADING && status != Status::PROGRESS);
}

void ViewKeyImageCommand::finish()
{
    // Cancelled first, so that changes to the series from here on do not start another check.
    _seriesChanged.cancel();
    release();
    // Null if the image was there at once and no pop-up was made, or if the pop-up has been
    // destroyed meanwhile.
    if (_seriesLoadingIndicator)
        _seriesLoadingIndicator->close();
    // Asked again, since the wait may have ended by status alone.
    if (hasArrived()) {
        sendNotification(
            SelectNotification::SELECT_LOADED_IMAGE,
            {_refSeries->parentStudyNodeID, _refSeries->id, _keyImage->id, FIRST_KEY, false});
    } else {
        sendNotification(AlertNotification::ERROR, "Original image can't be found");
    }
}

void OpenViewerCommand::execute()
{
    const ViewClass viewer =
        app().isMini() ? viewClass<ViewerViewMini>() : viewClass<ViewerViewMaxi>();
    if (!app().isMini())
        sendNotification(ViewNotification::SHOW_FULL_IMAGE);
    // The viewer takes the place of the move screen, so that going back does not lead there. The
    // navigator is null until start-up has built it, so this must not run earlier.
    if (dynamic_cast<MoveStudyViewMaxi*>(app().mainNavigator()->activeView()))
        Navigation::replace(viewer);
    else
        Navigation::push(viewer);
}

/*
 * Holds what the library screens have in common. passOnRowRequests() turns the events of the rows
 * into data notifications, mostly through onUnlessFollowing(), and followSeries() works in the
 * other direction, bringing library changes to single rows. chooseStudyMode() sets the session
 * mode and the data mode together.
 */
#include "core/view/viewer/LibraryViewMediator.h"

#include "core/model/conference/MediaConnectorProxy.h"
#include "core/model/core/ViewTypesProxy.h"
#include "core/model/viewer/ViewProxy.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/notifications/DataNotification.h"
#include "core/view/viewer/SeriesRowsBinding.h"
#include "records/core/Modes.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "records/library/SeriesInfo.h"
#include "records/library/StudyInfo.h"
#include "records/viewer/ListItemSerieData.h"

namespace {

LoadDICOMDataCommandInfo seriesOf(const ViewEvent::LoadRequest& request)
{
    // The request has to carry a series row here; its parent's id and its own name the series to
    // load or stop.
    const auto& row = std::get<ListItemSeriePtr>(request);
    return {row->parentNodeID, row->id};
}

} // namespace

void LibraryViewMediator::chooseStudyMode(const QString& mode)
{
    // The demo may be named by its ownership or by its session mode. It is tested before
    // confirmMode(), so it needs no approval there; another mode that is not confirmed changes
    // nothing.
    const bool isDemo = mode == Ownership::DEMO || mode == SessionMode::DEMO_SESSION;
    if (!isDemo && !DataMode::confirmMode(mode))
        return;
    ViewTypesProxy* modes = app().getViewTypeProxy();
    modes->setSessionMode(isDemo ? SessionMode::DEMO_SESSION : SessionMode::MY_SESSION);
    // The demo pairs DEMO_SESSION with ALL, while another mode pairs MY_SESSION with itself.
    modes->setDisplayingDataMode(isDemo ? QString(DataMode::ALL) : mode);
}

QString LibraryViewMediator::activeKey()
{
    return app().getViewProxy()->activeKey();
}

bool LibraryViewMediator::followsPresenter()
{
    return app().mediaConnector()->isViewer();
}

void LibraryViewMediator::passOnRowRequests()
{
    using namespace ViewEvent;
    onUnlessFollowing(LOAD_REQUEST, [](const LoadRequest& request) {
        sendNotification(DataNotification::LOAD_IMAGES, seriesOf(request));
    });
    onUnlessFollowing(STOP_LOAD_REQUEST, [](const LoadRequest& request) {
        sendNotification(DataNotification::STOP_LOADING_IMAGES_IN_STUDY, seriesOf(request));
    });
    onUnlessFollowing(LOAD_FULL_STUDY, [](const QString& nodeID) {
        sendNotification(DataNotification::LOAD_IMAGES_IN_ALL_SERIES_IN_STUDY, {nodeID});
    });
    onUnlessFollowing(STOP_LOAD_FULL_STUDY, [](const QString& nodeID) {
        sendNotification(DataNotification::STOP_LOAD_IMAGES_IN_ALL_SERIES_IN_STUDY, {nodeID});
    });
    onUnlessFollowing(DELETE_STUDY, [](const StudyPtr& study) {
        sendNotification(DataNotification::DELETE_STUDY, study);
    });
    // Unlike the requests above, this one is connected without the condition on following.
    on(view(), REPEAT, [](const StudyPtr& study) {
        sendNotification(DataNotification::CHECK_MOVE_STATUS_FOR_STUDY, study->nodeID);
    });
}

void LibraryViewMediator::followSeries(SeriesRowsBinding& rows)
{
    using namespace DICOMLibraryNotification;
    // The listeners hold rows by reference, so it has to live as long as they do; the series
    // mediator passes its own member.
    listen(SERIES_SELECTED, [&rows] { rows.highlight(); });
    listen(SERIES_IMAGE_ADDED, [&rows](const SeriesPtr& series) {
        rows.update(series, [&](ListItemSerieData& row) { row.image = series->miniature; });
    });
    listen(IMAGES_LOADING_STATUS, [&rows](const SeriesPtr& series) {
        rows.update(series, [&](ListItemSerieData& row) {
            row.loadingStatus = series->status;
            row.loadingInfo = series->loadingInfo;
        });
    });
    listen(LOADED_IMAGE_LIST_UPDATED, [&rows](const SeriesPtr& series) {
        rows.update(series, &ListItemSerieData::readCounts);
    });
    listen(IMAGES_IN_SERIES_REMOVED, [&rows](const SeriesPtr& series) {
        rows.update(series, [](ListItemSerieData& row) {
            // The text is set by hand, while the counts are read anew after the removal.
            row.loadingInfo = "not loaded";
            row.readCounts();
        });
    });
}

/*
 * Connects the phone's series list and key image screens to the rest of the app. Choosing an item
 * sends a notification that asks for it to be viewed, and updates of the library refresh the
 * series list if it shows the study concerned. Both mediators empty their screen when they are
 * removed.
 */
#include "core/view/viewer/StudyContentMediators.h"

#include "core/notifications/DICOMLibraryNotification.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/ViewNotification.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "records/library/SeriesInfo.h"
#include "records/library/StudyInfo.h"
#include "views/viewer/mini/StudyContentViews.h"

namespace {

// A complete series can still lack images: with 12 expected and 10 in the list, it needs loading.
// A series in a status not named here is left alone.
bool needsLoading(const SeriesInfo& series)
{
    const QString status = series.status;
    return status == Status::NOT_LOADED || status == Status::ERROR || status == Status::STOPPED ||
           (status == Status::COMPLETE && series.imagesNum > series.loadedImagesInfoList->size());
}

} // namespace

SeriesListViewMiniMediator::SeriesListViewMiniMediator(View* view) : ViewMediatorBase2(NAME, view)
{
    // Checked here because the handlers and shows() use the result of the cast without testing it.
    if (!viewAs<IStudyView>())
        throw std::invalid_argument("viewComponent should implement IStudyView");
}

void SeriesListViewMiniMediator::onRegister()
{
    ViewMediatorBase2::onRegister();
    on(view(), ViewEvent::VIEW_IMAGES,
       [](const SeriesPtr& series) { sendNotification(ViewNotification::VIEW_SERIES, series); });
    listen(DICOMLibraryNotification::SERIES_LIST_UPDATED, [this](const StudyPtr& study) {
        if (shows(study))
            viewAs<IStudyView>()->updateSeriesList();
    });
    listen(DICOMLibraryNotification::STUDY_UPDATED, [this](const StudyPtr& study) {
        if (shows(study))
            viewAs<IStudyView>()->updateStudy();
    });
}

void SeriesListViewMiniMediator::onRemove()
{
    if (auto* screen = viewAs<IStudyView>())
        screen->setStudy(nullptr);
}

// Compares node ids, so another object for the same study also matches. A screen without a study
// matches nothing; the study passed in must not be null.
bool SeriesListViewMiniMediator::shows(const StudyPtr& study) const
{
    const StudyPtr& shown = viewAs<IStudyView>()->study();
    return shown && shown->nodeID.get() == study->nodeID.get();
}

KeyImagesViewMiniMediator::KeyImagesViewMiniMediator(View* view) : ViewMediatorBase2(NAME, view)
{
    if (!viewAs<ISeriesView>())
        throw std::invalid_argument("viewComponent should to implement ISeriesView");
}

void KeyImagesViewMiniMediator::onRegister()
{
    ViewMediatorBase2::onRegister();
    on(view(), ViewEvent::VIEW,
       [](const ImagePtr& image) { sendNotification(ViewNotification::VIEW_KEY_IMAGE, image); });
    // Looked at once, on registration, so the screen must have its series by then. Without one
    // nothing is requested.
    if (const SeriesPtr series = viewAs<ISeriesView>()->series(); series && needsLoading(*series))
        sendNotification(DataNotification::LOAD_IMAGES, {series->parentStudyNodeID, series->id});
}

void KeyImagesViewMiniMediator::onRemove()
{
    if (auto* screen = viewAs<ISeriesView>())
        screen->setSeries(nullptr);
}

/*
 * Connects the prototype viewer to the library: studies and their loading status flow from the
 * library to the screen, and notifications switch its content type. The content type is written to
 * temporary storage and read back from there, so it outlasts the screen.
 */
#include "core/view/viewer/ViewerViewMaxi2Mediator.h"

#include "core/model/core/TempProxy.h"
#include "core/model/core/ViewTypesProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/notifications/ViewNotification.h"
#include "services/help/SortService.h"
#include "views/viewer/maxi/ViewerViewMaxi2.h"

namespace {

struct PrototypeState {
    QString contentType;
};

// The key carries the screen's type name and fixes the type of the stored value, so readTemp() and
// writeTemp() must both use it.
constexpr TempKey<PrototypeState> STATE{ViewerViewMaxi2::TYPE};

} // namespace

// The base class needs a View while this class works with the interface, so the same object is
// kept under both types.
ViewerViewMaxi2Mediator::ViewerViewMaxi2Mediator(IViewerViewMaxi* view)
    : ViewMediatorBase(NAME, dynamic_cast<View*>(view)), _screen(*view)
{
}

void ViewerViewMaxi2Mediator::configObjects()
{
    ViewMediatorBase::configObjects();
    // Both values must be set before showStudies(), which filters and sorts by them. Later mode or
    // sorting changes do not reach this screen.
    _dataMode = app().getViewTypeProxy()->displayingDataMode();
    _sorting = app().getViewTypeProxy()->studySorting();
    showStatus();
    showStudies();
}

void ViewerViewMaxi2Mediator::readTemp()
{
    _screen.setContentType(_temp->getProperty(STATE).contentType);
}

void ViewerViewMaxi2Mediator::configView()
{
    using namespace ViewNotification;
    ViewMediatorBase::configView();
    listen(SHOW_SERIES_LIST, [this] { _screen.setContentType(ViewerContentType::SERIES); });
    listen(SHOW_STUDY_LIST, [this] { _screen.setContentType(ViewerContentType::STUDY); });
    listen(SHOW_FULL_IMAGE, [this] { _screen.setContentType(ViewerContentType::IMAGE); });
    listen(DICOMLibraryNotification::STUDY_LOAD_STATUS, [this] { showStatus(); });
    listen(DICOMLibraryNotification::STUDY_LIST_UPDATED, [this] { showStudies(); });
}

void ViewerViewMaxi2Mediator::writeTemp()
{
    _temp->setProperty(STATE, {_screen.contentType()});
}

void ViewerViewMaxi2Mediator::showStatus()
{
    const DICOMLibrary* library = app().dicomLibrary();
    _screen.setStudyListStatus(library->getStudiesLoadingStatus(), library->studiesLoadingInfo());
}

void ViewerViewMaxi2Mediator::showStudies()
{
    const StudyList studies = SortService::sortStudyList(
        app().dicomLibrary()->getStudiesInformationList(), _dataMode, _sorting);
    // An empty result is passed as null, not as an empty collection.
    _screen.setStudyData(studies.empty() ? nullptr : makeCollection(studies));
}

/*
 * Ties one image panel to the selection, tool state and conference state that belong to one panel
 * key. The constructor shows the current study, series and tools, then subscribes, and shows the
 * image last. From then on notifications run through the follow... methods into the show...
 * methods, while gestures on the panel go the other way, to the tool state or out as notifications
 * under the same key. The subscriptions share one store, which release() empties before it clears
 * the panel. A picture gets through when its series matches the panel's study and the image
 * matches that series.
 */
#include "core/view/viewer/PanelBinding.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/conference/MediaConnectorProxy.h"
#include "core/model/display/ToolsProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/MediaNotification.h"
#include "core/notifications/ToolNotification.h"
#include "objects/display/ImageDispalyEvent.h"
#include "objects/display/ImageDisplay.h"
#include "objects/display/UserCursorManager.h"
#include "objects/ruler/RulerArea.h"
#include "services/help/DLService.h"
#include "views/viewer/ImagePanel.h"

using namespace ImageDispalyEvent;

template <class Body, class Function>
void PanelBinding::listen(Notification<Body> notification, Function handler)
{
    // The handlers capture this, so the subscription is stored with the binding and ends when
    // release() clears the store.
    _subscriptions += app().listen(notification, std::move(handler));
}

template <class Body, class Function>
void PanelBinding::listenToTools(Notification<Body> notification, Function handler)
{
    // The tool states of the different keys announce the same notifications, so the sender's name
    // decides which of them count here. The name is copied when subscribing. deliverTo() lets a
    // handler take fewer arguments than arrive, as several below do.
    listen(notification,
           [name = _tools.proxyName(), handler](const Body& body, const QString& sender) mutable {
               if (sender == name)
                   deliverTo(handler, body, sender);
           });
}

template <class Data, class Function>
void PanelBinding::on(Event<Data> event, Function handler)
{
    _subscriptions += addEventListener(_panel.widget(), event, std::move(handler));
}

// _options is declared before _tools and so is ready when its key is used to find the tool state.
// The result is dereferenced at once: a tool proxy for the key must exist before a binding is
// made.
PanelBinding::PanelBinding(IImagePanel& panel, Options options)
    : _panel(panel), _display(panel.imageDisplay()), _options(std::move(options)),
      _tools(*app().getToolProxy(_options.key))
{
    const DICOMLibrary* library = app().dicomLibrary();
    // The study goes first, because showSeries() measures the series against the study that the
    // panel holds.
    showStudy(library->getSelectedStudy(_options.key));
    showSeries(library->getSelectedSeries(_options.key));
    showTools();
    showConference();

    followSelection();
    followTools();
    followConference();
    passOnGestures();
    passOnReports();
    // Last, so that the tool state hears at which zoom the picture fits.
    showImage(library->getSelectedLoadedImage(_options.key));
}

void PanelBinding::release()
{
    // The subscriptions go first, so that nothing the panel raises while it is being emptied
    // reaches the tool state.
    _subscriptions.clear();
    _panel.resetImage();
    _panel.setSelectedSeries(nullptr);
    _panel.setSelectedStudy(nullptr);
    _display.setCursorsEnabled(false);
    _display.setRlData(nullptr);
}

// Selections for other keys arrive here too and are dropped by the key check. The handlers read
// the selection from the library again instead of taking it from the notification, so the panel
// gets what is selected at that moment.
void PanelBinding::followSelection()
{
    using namespace DICOMLibraryNotification;
    listen(STUDY_SELECTED, [this](const SelectedStudyWrapper& selection) {
        if (selection.key == _options.key)
            showStudy(app().dicomLibrary()->getSelectedStudy(_options.key));
    });
    listen(SERIES_SELECTED, [this](const SelectedSeriesWrapper& selection) {
        if (selection.key == _options.key)
            showSeries(app().dicomLibrary()->getSelectedSeries(_options.key));
    });
    listen(LOADED_IMAGE_SELECTED, [this](const SelectedImageWrapper& selection) {
        if (selection.key == _options.key)
            showImage(app().dicomLibrary()->getSelectedLoadedImage(_options.key));
    });
    // A reset announces no deselections.
    listen(LIBRARY_RESET, [this] { showStudy(nullptr); });
}

// Carries changes of the tool state to the panel. Where a handler takes no argument, it asks
// _tools for the present value.
void PanelBinding::followTools()
{
    using namespace DataNotification;
    listenToTools(FLIP, [this](const Flip& flip) { _display.setFlip(flip); });
    listenToTools(ROTATION, [this](double degrees) { _display.setImageRotation(degrees); });
    listenToTools(ZOOM, [this](double zoom) { _panel.setZoomLevel(zoom); });
    listenToTools(FILTERS_UPDATED, [this] { _display.setFilters(_tools.getFiltersList()); });
    listenToTools(WINDOW_LEVEL_CHANGE, [this](const WLVO& window) { _panel.setWL(window); });
    // The first panel of an image split may have refused the tool since it was announced.
    listenToTools(MEASURE_SHOWN, [this] { _display.setRulerShown(_tools.isOn(Tool::MEASURE)); });
    listenToTools(CANVAS_SHOWN, [this] { _panel.setCanvasShown(_tools.isOn(Tool::PEN)); });
    listenToTools(ToolNotification::XY_SHIFT_UPDATED,
                  [this](const QPointF& shift) { _display.setImageCenterPosition(shift); });
    listenToTools(ToolNotification::RULER_INFO_CHANGED,
                  [this] { _display.setRulerInfo(_tools.rulerInfo()); });
}

// Three separate sources feed showConference(), which works everything out afresh, so their order
// does not matter. The cursor tool is filtered by this key, the two media notifications are not.
void PanelBinding::followConference()
{
    listenToTools(ToolNotification::CURSOR_ENABLED_CHANGED, [this] { showConference(); });
    listen(MediaNotification::MEDIA_CONNECTOR_STATUS_CHANGED, [this] { showConference(); });
    listen(MediaNotification::USER_TYPE_CHANGED, [this] { showConference(); });
}

// Turns the user's gestures into requests to the tool state. Steps of window and zoom depend on
// _active; a double tap, a shift, a rotation and a finished ruler count on an inactive panel as
// well.
void PanelBinding::passOnGestures()
{
    on(NEXT_TOOL_VALUE, [this](double speed, const QString& axis) {
        if (takesWindowSteps())
            _tools.increaseValueOfCurrentTool(axis, speed);
    });
    on(PREVIOUS_TOOL_VALUE, [this](double speed, const QString& axis) {
        if (takesWindowSteps())
            _tools.decreaseValueOfCurrentTool(axis, speed);
    });
    // Zooming asks less than the window steps do: the study need not be DICOM, and there may be
    // none.
    on(NEXT_ZOOM_VALUE, [this] {
        if (_active)
            _tools.increaseZoomLevel();
    });
    on(PREV_ZOOM_VALUE, [this] {
        if (_active)
            _tools.decreaseZoomLevel();
    });
    on(DOUBLE_TAP, [this] {
        _tools.setZoomLevel(ToolsProxyBase::FIT);
        _tools.setWindowLevelPreset(WindowLevelPresets::DEFAULT);
    });
    on(END_OF_SIMPLE_INTERACTION, [this] { _tools.updateImageForCurrentWLForCT(); });
    // The key goes along as the last argument, to tell whose tool state the shift is meant for.
    // Rotation and ruler below do the same.
    on(SYNC_IMAGE_POSITION, [this](const QPointF& shift) {
        Notifier::sendNotification(ToolNotification::SET_XY_SHIFT, shift, _options.key);
    });
    on(CHANGE_ROTATION, [this](double degrees) {
        Notifier::sendNotification(DataNotification::CHANGE_ROTATION_LEVEL, {degrees, false},
                                   _options.key);
    });
    on(RulerEvent::COMPLETE, [this](const RulerInfo& ruler) {
        Notifier::sendNotification(ToolNotification::CHANGE_RULER_INFO, ruler, _options.key);
    });
    if (_options.reportsPointer)
        on(CursorEvent::POSITION_CHANGE,
           [this](const QPointF& at) { _tools.setCursorPosition(at); });
}

void PanelBinding::passOnReports()
{
    // The later panels of an image split may be empty, and must not speak for the first.
    if (_options.imageOffset > 0)
        return;
    on(SYNC_ZOOM_LEVEL, [this](double zoom) { _tools.syncZoom(zoom); });
    on(SYNC_MEASURE_ENABLED, [this](bool enabled) { _tools.syncMeasureEnabled(enabled); });
    if (_options.reportsCanvas)
        on(SYNC_CANVAS_SHOWN, [this](bool shown) { _tools.syncCanvasEnabled(shown); });
}

// Zoom, ruler and canvas are left out here on purpose: showSeries() sets the zoom, and showImage()
// brings up the other two once there is a picture.
void PanelBinding::showTools()
{
    _display.setFilters(_tools.getFiltersList());
    _display.setFlip(_tools.flipValue());
    _display.setImageRotation(_tools.rotationLevel());
    _display.setImageCenterPosition(_tools.getXYShift());
    _panel.setWL(_tools.window());
}

// Tests the panel's present series against the new study. A series of the same study stays with
// its picture; otherwise both go. After a library reset the study is null, no series can belong to
// it, and the panel ends up empty.
void PanelBinding::showStudy(const StudyPtr& study)
{
    _panel.setSelectedStudy(study);
    // The series follows in a notification of its own, or not at all.
    showSeries(_panel.selectedSeries());
}

// Whatever the order of the notifications, no picture stands under another patient's name.
void PanelBinding::showSeries(const SeriesPtr& series)
{
    const StudyPtr& study = _panel.selectedStudy();
    const bool belongs = series && study && series->parentStudyNodeID == study->nodeID.get();
    // The same series announced again changes nothing, so the picture on the panel is not reset.
    if (belongs && series == _panel.selectedSeries())
        return;
    _panel.resetImage();
    // The new series starts at the zoom that the tool state holds for this key.
    _panel.setZoomLevel(_tools.zoomLevel());
    _panel.setSelectedSeries(belongs ? series : nullptr);
}

// Shows the image that this panel's offset leads to, then catches up on the tools that need a
// picture. imageFor() may give null, for example on a later panel of a split past the end of the
// series.
void PanelBinding::showImage(const ImagePtr& selected)
{
    _panel.setSelectedImage(imageFor(selected));
    if (!_display.hasPicture())
        return;
    // These two could not be shown while there was no picture.
    if (_tools.isOn(Tool::MEASURE) && !_display.ruler()) {
        // Reached just when the display has no ruler yet, so changing images does not set up an
        // existing one again. The ruler has to be shown before it can take the stored measurement.
        _display.setRulerShown(true);
        _display.setRulerInfo(_tools.rulerInfo());
    }
    if (_tools.isOn(Tool::PEN))
        _panel.setCanvasShown(true);
}

// Finds the image for this panel, or null. An image of another series is refused, which covers an
// image announced while the panel still holds a different series.
ImagePtr PanelBinding::imageFor(const ImagePtr& selected) const
{
    const SeriesPtr& series = _panel.selectedSeries();
    if (!selected || !series || selected->parentSerieID != series->id)
        return nullptr;
    if (_options.imageOffset == 0)
        return selected;
    const auto& loaded = series->loadedImagesInfoList;
    // With 5 loaded images, the selected one at 3 and an offset of 1, the panel gets the image at
    // 4; an offset of 2 gives 5, which is past the end, so null. The test for a negative position
    // matters: not found as -1 plus an offset of 1 would otherwise pick the first image.
    const int position = DLService::findImageIndexInListById(loaded, selected->id);
    const bool exists = position >= 0 && position + _options.imageOffset < loaded->size();
    return exists ? loaded->at(position + _options.imageOffset) : nullptr;
}

// Brings the restricted mode and the cursors in line with the conference and the cursor tool. It
// may be called at any time, since it keeps no state of its own.
void PanelBinding::showConference()
{
    const MediaConnectorProxy* conference = app().mediaConnector();
    const bool pointing = _tools.isOn(Tool::CURSOR);
    _display.setRestrictedMode(conference->isViewer() || pointing);
    _display.setCursorsEnabled(conference->status() == NetworkStatus::CONNECTED);
    // Asked for after setCursorsEnabled(), and may be null, in which case there are no cursors to
    // update.
    if (UserCursorManager* cursors = _display.userCursorManager()) {
        // An unchanged user list is not set again, because this method also runs for changes that
        // have nothing to do with the users.
        if (cursors->userList() != conference->userList())
            cursors->setUserList(conference->userList());
        cursors->setCursorEnabled(pointing);
    }
}

// Asked at each gesture, so a change of study or of the active panel counts from the next step on.
// Without a study the steps are ignored.
bool PanelBinding::takesWindowSteps() const
{
    const StudyPtr& study = _panel.selectedStudy();
    return _active && study && study->type.get() != StudyType::NON_DICOM;
}

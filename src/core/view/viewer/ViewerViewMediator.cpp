/*
 * Connects a viewer screen to the models in both directions, always for whichever panel key is
 * active at the moment of the call. Set-up first paints the state the models already hold, then
 * attaches three groups of listeners: model changes, conference state and the user's controls.
 * Model notifications end in a few show methods that read the models again and push the result to
 * the screen. Control events go the other way, into the active panel's tools, the playing model or
 * a notification. How an image is stepped or a tool switched is left to the derived class.
 */
#include "core/view/viewer/ViewerViewMediator.h"

#include "core/model/conference/MediaConnectorProxy.h"
#include "core/model/display/PlayingProxy.h"
#include "core/model/display/ToolsProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/viewer/ViewProxy.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/MediaNotification.h"
#include "core/notifications/PlayNotification.h"
#include "core/notifications/ToolNotification.h"
#include "core/notifications/ViewNotification.h"
#include "objects/tools/PresetsCalloutButton.h"
#include "objects/tools/ToolStrip.h"
#include "platform/ui/Slider.h"
#include "records/sharing/OpenShareStudyInstruction.h"
#include "services/help/DLService.h"
#include "views/viewer/SlidePanel.h"
#include "views/viewer/ViewerView.h"

// The view must not be null: it is dereferenced here and kept as a reference for the mediator's
// whole life.
ViewerViewMediator::ViewerViewMediator(QString name, ViewerView* view)
    : LibraryViewMediator(std::move(name), view), _screen(*view)
{
}

void ViewerViewMediator::configView()
{
    ViewMediatorBase::configView();
    applyDemoSetting();
    // This call is virtual, so a derived class's override already runs here, before the rest of
    // its own configView().
    showActiveKey();
    showRole();
    // Set before followControls() attaches SPEED_CHANGE, so this first value can't travel back
    // into the model through that handler.
    _screen.slider().setValue(app().getPlayingProxy()->factor());
    followModels();
    followConference();
    followControls();
}

void ViewerViewMediator::followModels()
{
    using namespace DICOMLibraryNotification;
    listen(ViewNotification::ACTIVE_KEY_CHANGED, [this] { showActiveKey(); });
    listen(ToolNotification::ALLOWED_TOOL_LIST_CHANGED,
           [this] { _screen.setToolList(offeredTools()); });
    // None of these six handlers uses the notification's data. showPosition() reads everything
    // from the library, so a repeated notification just paints the same values again.
    listen(SERIES_SELECTED, [this] { showPosition(); });
    listen(LOADED_IMAGE_SELECTED, [this] { showPosition(); });
    listen(LOADED_IMAGE_LIST_UPDATED, [this] { showPosition(); });
    listen(IMAGES_IN_SERIES_REMOVED, [this] { showPosition(); });
    listen(STUDY_LIST_UPDATED, [this] { showPosition(); });
    listen(LIBRARY_RESET, [this] { showPosition(); });

    listen(PlayNotification::START_PLAYING, [this] { showPlaying(true); });
    listen(PlayNotification::STOP_PLAYING, [this] { showPlaying(false); });
    // A presenter stops a viewer's play without the request above.
    listen(PlayNotification::PLAYING_STOP, [this] { showPlaying(false); });
    listen(PlayNotification::PLAYING_SPEED_CHANGED,
           [this](int factor) { _screen.slider().setValue(factor); });
    // Shows play that was already running when the view comes up. When nothing plays, the screen's
    // state is left as it is.
    on(view()->activated, [this] {
        if (app().getPlayingProxy()->isPlaying())
            showPlaying(true);
    });
}

void ViewerViewMediator::followConference()
{
    // viewActive() is part of the condition, so entering or leaving the view must evaluate it
    // again, just like a change of the connection's status.
    const auto showInset = [this] {
        const MediaConnectorProxy* conference = app().mediaConnector();
        _screen.setRemoteUserInfo(conference->getSelectedUser());
        _screen.setHasOpenedConference(viewActive() &&
                                       conference->status() == NetworkStatus::CONNECTED);
    };
    on(view()->activated, showInset);
    on(view()->deactivated, showInset);
    listen(MediaNotification::MEDIA_CONNECTOR_STATUS_CHANGED, showInset);
    listen(MediaNotification::USER_SELECTED, showInset);
    listen(MediaNotification::USER_TYPE_CHANGED, [this] { showRole(); });
}

void ViewerViewMediator::followControls()
{
    // These two bypass step(), since they move through images whatever the other controls are set
    // to change.
    on(view(), SlideEvent::NEXT, [this] { stepImage(true); });
    on(view(), SlideEvent::PREVIOUS, [this] { stepImage(false); });
    on(view(), ViewEvent::INCREASE, [this](const QString& what) { step(true, what); });
    on(view(), ViewEvent::DECREASE, [this](const QString& what) { step(false, what); });
    on(view(), ViewEvent::NEXT_SERIES,
       [] { sendNotification(DataNotification::SELECT_NEXT_SERIES); });
    on(view(), ViewEvent::PREVIOUS_SERIES,
       [] { sendNotification(DataNotification::SELECT_PREVIOUS_SERIES); });
    // The factor is read from the slider, not from the event. A PLAYING_SPEED_CHANGED from the
    // model sets the slider in turn.
    on(view(), ViewEvent::SPEED_CHANGE,
       [this] { app().getPlayingProxy()->setFactor(_screen.slider().value()); });

    on(view(), ToolItemEvent::CLICK, [this](const ToolPtr& tool) {
        // SHARE is an action and not a mode: it asks for the sharing screen with the active key's
        // study, and switchTool() isn't called.
        if (tool->name != Tool::SHARE) {
            switchTool(tool);
            return;
        }
        sendNotification(
            ViewNotification::OPEN_SHARE_STUDY,
            {app().dicomLibrary()->getSelectedStudy(activeKey()), StudySharingType::REPORT});
    });
    // A window preset is one name and a rotate preset takes its names from another field of the
    // event. Other preset types are ignored.
    on(view(), PresetEvent::PRESET_CHANGE, [](const PresetEvent& choice) {
        if (choice.presetType == Tool::WINDOW_PRESETS)
            activeTools().setWindowLevelPreset(choice.presetName);
        else if (choice.presetType == Tool::ROTATE_PRESETS)
            activeTools().setRotatePresets(choice.presetsNames);
    });
}

void ViewerViewMediator::step(bool forward, const QString& what)
{
    // Only the exact word "zoom" changes the zoom. Any other text steps an image, so DECREASE with
    // an empty text goes one image back.
    if (what != "zoom")
        stepImage(forward);
    else if (forward)
        activeTools().increaseZoomLevel();
    else
        activeTools().decreaseZoomLevel();
}

// Set-up, a key change and ALLOWED_TOOL_LIST_CHANGED all fetch the strip's tools here, so an
// override's filter holds for each refresh.
std::vector<ToolPtr> ViewerViewMediator::offeredTools() const
{
    return activeTools().getAllowedToolList();
}

void ViewerViewMediator::showPlaying(bool playing)
{
    _screen.setPlaying(playing);
}

void ViewerViewMediator::showActiveKey()
{
    _screen.setToolList(offeredTools());
    showPosition();
}

void ViewerViewMediator::showPosition()
{
    const DICOMLibrary* library = app().dicomLibrary();
    const QString key = activeKey();
    // Set before the check for a series, so the neighbour controls are also refreshed when no
    // series is selected.
    _screen.setSeriesNeighbours(library->getHasPreviousSeries(key), library->getHasNextSeries(key));

    const SeriesPtr series = library->getSelectedSeries(key);
    // Without a series the counters are zeroed, or they would go on showing the numbers of the
    // previous one.
    if (!series) {
        _screen.setDisplayInfo(0, 0, 0);
        return;
    }
    const auto& loaded = series->loadedImagesInfoList;
    // The display counts from one, so index 4 shows as 5. The total is the larger of the announced
    // number and the images in the library: 20 announced with 24 present gives 24, and 120
    // announced with 30 present gives 120.
    _screen.setDisplayInfo(1 + _shownImage.find(loaded, library->getSelectedLoadedImageID(key)),
                           loaded->size(),
                           std::max(series->imagesNum.get(), int(series->imageLibrary.size())));
}

void ViewerViewMediator::showRole()
{
    _screen.setStandartUserUI(app().mediaConnector()->isViewer());
}

// Looked up on each call because the active key can change between two events; a stored reference
// would send later clicks to the former panel. A proxy must exist for the active key.
ToolsProxyBase& ViewerViewMediator::activeTools()
{
    return *app().getToolProxy(activeKey());
}

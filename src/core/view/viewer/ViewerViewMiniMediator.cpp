/*
 * Adapts the shared viewer mediator to a phone screen with a single image panel. A binding object
 * ties that panel to the active key; it is replaced whenever the key changes and released when the
 * view is removed. Tool clicks and image steps go to the tools and the library under the same key.
 * The pen colour makes a round trip, from the settings to the panel at set-up and back when the
 * view is deactivated.
 */
#include "core/view/viewer/ViewerViewMiniMediator.h"

#include "core/model/core/SettingsProxy.h"
#include "core/model/display/PlayingProxy.h"
#include "core/model/display/ToolsProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/viewer/ViewProxy.h"
#include "core/notifications/PlayNotification.h"
#include "core/notifications/ViewNotification.h"
#include "core/view/viewer/PanelBinding.h"
#include "views/viewer/ImagePanel.h"
#include "views/viewer/mini/ViewerViewMini.h"

ViewerViewMiniMediator::ViewerViewMiniMediator(ViewerViewMini* view)
    : ViewerViewMediator(NAME, view), _screen(*view)
{
}

ViewerViewMiniMediator::~ViewerViewMiniMediator() = default;

void ViewerViewMiniMediator::configView()
{
    // The base goes first: through the virtual showActiveKey() it also creates the panel's
    // binding.
    ViewerViewMediator::configView();
    _screen.setSplitScreenMode(app().getViewProxy()->splitScreenMode());
    _screen.imagePanel().setDrawingColor(app().getSettingsProxy()->penColor());
    showCacheBar();

    listen(ViewNotification::SPLIT_SCREEN_MODE_CHANGED,
           [this](const SplitScreenMode& mode) { _screen.setSplitScreenMode(mode); });
    listen(ViewNotification::SWITCH_IMAGE_INFORMATION_VISIBILITY,
           [this] { _screen.switchImageInfoVisibility(); });
    listen(ViewNotification::TOOLBAR_ENABLED,
           [this](bool enabled) { _screen.setToolbarEnabled(enabled); });
    // Both handlers ask the playing model for its state, so the bar doesn't depend on which of the
    // two arrived.
    listen(PlayNotification::PLAYING_START, [this] { showCacheBar(); });
    listen(PlayNotification::PLAYING_STOP, [this] { showCacheBar(); });
    on(view(), ViewEvent::SCREEN_CHANGED,
       [](int index) { sendNotification(ViewNotification::CHANGE_ACTIVE_SUBSCREEN_INDEX, index); });
}

void ViewerViewMiniMediator::onViewDeactive()
{
    ViewerViewMediator::onViewDeactive();
    app().getSettingsProxy()->setPenColor(_screen.imagePanel().drawingColor());
}

void ViewerViewMiniMediator::removeView()
{
    // Released while the view is still attached, because the binding works on the view's panel.
    // configView() must have run, since that is what creates the binding.
    _binding->release();
    ViewerViewMediator::removeView();
}

std::vector<ToolPtr> ViewerViewMiniMediator::offeredTools() const
{
    // Reference lines need a second panel in sight.
    std::vector<ToolPtr> tools = ViewerViewMediator::offeredTools();
    std::erase_if(tools, [](const ToolPtr& tool) { return tool->name == Tool::REF_LINES; });
    return tools;
}

void ViewerViewMiniMediator::switchTool(const ToolPtr& tool)
{
    activeTools().candidateForChangeSelect(tool);
}

void ViewerViewMiniMediator::stepImage(bool forward)
{
    if (forward)
        app().dicomLibrary()->nextLoadedImageInCurrentSession(activeKey());
    else
        app().dicomLibrary()->previousLoadedImageinCurrentSession(activeKey());
}

void ViewerViewMiniMediator::showActiveKey()
{
    ViewerViewMediator::showActiveKey();
    // QString::toInt() gives 0 for text that isn't a number, so such a key selects screen 0.
    _screen.setActiveScreenIndex(activeKey().toInt());
    // There is no binding on the first call. Later the old one must let go first: both use the
    // same panel, and make_unique builds the new binding before the assignment destroys the old.
    if (_binding)
        _binding->release();
    _binding = std::make_unique<PanelBinding>(
        _screen.imagePanel(), PanelBinding::Options{.key = activeKey(), .reportsCanvas = false});
}

void ViewerViewMiniMediator::showCacheBar()
{
    _screen.imagePanel().setShowCacheUpdateBar(app().getPlayingProxy()->isPlaying());
}

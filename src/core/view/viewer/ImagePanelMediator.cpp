/*
 * Joins one image panel to the viewer's shared state. onRegister() makes the binding, shows the
 * present settings, and then listens for changes to the overlay, the active panel and the
 * reference lines. A tap does not mark the panel itself: it asks for a new active index, and the
 * mark follows from the notification that reports the change.
 */
#include "core/view/viewer/ImagePanelMediator.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/core/SettingsProxy.h"
#include "core/model/display/RLProxy.h"
#include "core/model/display/ToolsProxy.h"
#include "core/model/viewer/ViewProxy.h"
#include "core/notifications/ToolNotification.h"
#include "core/notifications/ViewNotification.h"
#include "core/view/viewer/PanelBinding.h"
#include "objects/display/ImageDisplay.h"
#include "records/ViewEvent.h"
#include "views/viewer/ImagePanel.h"

ImagePanelMediator::ImagePanelMediator(QString name, IImagePanel& panel, IPMInitOptions options)
    : Mediator(std::move(name)), _panel(panel), _options(std::move(options))
{
}

// Defined here because the unique_ptr member needs the full PanelBinding type, which the header
// just declares.
ImagePanelMediator::~ImagePanelMediator() = default;

void ImagePanelMediator::onRegister()
{
    const SplitScreenMode& mode = _options.splitScreenMode;
    // In a series split the offset is 0; in other modes it is the panel's index, so the panel with
    // index 2 gets 2. The binding is made first, as showActive() and showReferenceLines() use it.
    _binding = std::make_unique<PanelBinding>(
        _panel,
        PanelBinding::Options{.key = _options.screenKey(),
                              .imageOffset = mode.isSeriesSplit() ? 0 : _options.screenIndex,
                              .reportsPointer = _options.screenKey() == TService::DEFAULT_KEY});
    _panel.setDrawingColor(app().getSettingsProxy()->penColor());
    _panel.setUseActiveFlame(mode.subscreenCount() > 1);
    _panel.setOverlayShown(app().getViewProxy()->overlayVisible());
    showActive();
    showReferenceLines();

    listen(ViewNotification::OVERLAY_VISIBILITY_CHANGED,
           [this](bool visible) { _panel.setOverlayShown(visible); });
    listen(ViewNotification::ACTIVE_SUBSCREEN_INDEX_CHANGED, [this] { showActive(); });
    listen(ViewNotification::ACTIVE_KEY_CHANGED, [this] { showReferenceLines(); });
    listen(DataNotification::RL_DATA_CHANGED, [this] { showReferenceLines(); });
    listen(ToolNotification::ACTIVE_TOOL_CHANGE, [this] { showReferenceLines(); });

    on(_panel.widget(), ViewEvent::COLOR_CHANGED,
       [](quint32 color) { app().getSettingsProxy()->setPenColor(color); });
    on(_panel.tapped, [this] {
        if (!isActive())
            sendNotification(ViewNotification::CHANGE_ACTIVE_SUBSCREEN_INDEX, _options.screenIndex);
    });
}

void ImagePanelMediator::onRemove()
{
    // This is PanelBinding's own release(), not that of unique_ptr; the object itself lives until
    // the mediator is destroyed.
    _binding->release();
}

bool ImagePanelMediator::isActive() const
{
    return app().getViewProxy()->activeScreenIndex() == _options.screenIndex;
}

void ImagePanelMediator::showActive()
{
    _panel.setActive(isActive());
    _binding->setActive(isActive());
}

void ImagePanelMediator::showReferenceLines()
{
    // Lines need the tool to be on and another key to be active, so a change of either runs this
    // again.
    const bool shown = _binding->tools().isOn(Tool::REF_LINES) &&
                       app().getViewProxy()->activeKey() != _options.screenKey();
    _panel.imageDisplay().setRlData(shown ? app().getRLProxy()->rlData() : nullptr);
}

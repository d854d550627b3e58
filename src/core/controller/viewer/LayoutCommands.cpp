/*
 * Writes the split mode, active sub-screen, overlay and lock into ViewProxy. The split mode needs
 * more than that write: panel keys are the numbers from 0 to keyCount() - 1 as text, and each has
 * its own tool proxy.
 */
#include "core/controller/viewer/LayoutCommands.h"

#include "core/controller/display/ToolCommands.h"
#include "core/facade/ApplicationFacade.h"
#include "core/model/display/PlayingProxy.h"
#include "core/model/display/ToolsProxy.h"
#include "core/model/viewer/ViewProxy.h"
#include "core/notifications/SelectNotification.h"
#include "records/library/DICOMDataCommandInfo.h"

namespace {

void addKey(const QString& key)
{
    // A panel added during cine play starts with the current playing state.
    app()
        .registerProxy<ToolsProxyBase>(TService::getToolProxyNameByKey(key))
        ->updateIsPlaying(app().getPlayingProxy()->isPlaying());
}

void dropKey(const QString& key)
{
    // The panel's selection is emptied while its tool proxy is still registered.
    UpdateAllowedToolListCommand::forgetKey(key);
    Notifier::sendNotification(SelectNotification::SELECT_STUDY, {{}, {}, {}, key});
    app().removeProxy(TService::getToolProxyNameByKey(key));
}

void resetFirstKeys(int count)
{
    for (int key = 0; key < count; ++key)
        app().getToolProxy(QString::number(key))->reset();
}

} // namespace

// Whoever hears of the new mode finds a tool state for every key, old and new.
void ChangeSplitScreenModeCommand::execute(const SplitScreenMode& mode)
{
    ViewProxy* view = app().getViewProxy();
    const int before = view->splitScreenMode().keyCount();
    const int after = mode.keyCount();
    // Going from 1 key to 4 adds "1", "2" and "3", then resets "0".
    if (after > before) {
        for (int key = before; key < after; ++key)
            addKey(QString::number(key));
        resetFirstKeys(before);
    }
    view->setSplitScreenMode(mode);
    if (after < before) {
        // Going from 4 keys to 2 drops "3", then "2", and resets "0" and "1". Equal counts leave
        // the tools alone.
        for (int key = before - 1; key >= after; --key)
            dropKey(QString::number(key));
        resetFirstKeys(after);
    }
}

void ChangeActiveSubscreenIndexCommand::execute(int index)
{
    app().getViewProxy()->setActiveScreenIndex(index);
}

void ChangeOverlayVisibilityCommand::execute(const std::optional<bool>& visible)
{
    ViewProxy* view = app().getViewProxy();
    view->setOverlayVisible(visible.value_or(!view->overlayVisible()));
}

void ChangeScreenLockCommand::execute(bool locked)
{
    app().getViewProxy()->setScreensLocked(locked);
}

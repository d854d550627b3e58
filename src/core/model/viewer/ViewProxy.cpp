#include "core/model/viewer/ViewProxy.h"

#include "core/notifications/ViewNotification.h"

namespace {

template <class T>
void change(T& held, const T& value, Notification<T> changed)
{
    if (std::exchange(held, value) != value)
        Notifier::sendNotification(changed, value);
}

} // namespace

void ViewProxy::setSplitScreenMode(const SplitScreenMode& mode)
{
    if (mode == _mode)
        return;
    const SplitScreenMode former = std::exchange(_mode, mode);
    if (former.structure() != mode.structure() && _activeScreenIndex >= mode.subscreenCount())
        setActiveScreenIndex(0);
    updateActiveKey();
    updateKeyList();
    sendNotification(ViewNotification::SPLIT_SCREEN_MODE_CHANGED, _mode);
}

void ViewProxy::setActiveScreenIndex(int index)
{
    if (std::exchange(_activeScreenIndex, index) == index)
        return;
    updateActiveKey();
    sendNotification(ViewNotification::ACTIVE_SUBSCREEN_INDEX_CHANGED, index);
}

void ViewProxy::setScreensLocked(bool locked)
{
    change(_screensLocked, locked, ViewNotification::SCREEN_LOCK_CHANGED);
}

void ViewProxy::setOverlayVisible(bool visible)
{
    change(_overlayVisible, visible, ViewNotification::OVERLAY_VISIBILITY_CHANGED);
}

void ViewProxy::setRelevantPriorsActive(bool active)
{
    change(_relevantPriorsActive, active, ViewNotification::RELEVANT_PRIORS_ACTIVITY_CHANGED);
}

void ViewProxy::updateActiveKey()
{
    change(_activeKey, _mode.keyOf(_activeScreenIndex), ViewNotification::ACTIVE_KEY_CHANGED);
}

void ViewProxy::updateKeyList()
{
    _allowedKeys.clear();
    for (int index = 0; index < _mode.keyCount(); ++index)
        _allowedKeys << _mode.keyOf(index);
}

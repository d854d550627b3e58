#pragma once

#include "platform/bus/Proxy.h"
#include "records/viewer/SplitScreenMode.h"

#include <QStringList>

/// The layout of the viewer: its split, its active sub-screen and the panel keys that exist. Every
/// change is announced.
class ViewProxy : public Proxy {
public:
    static constexpr Word NAME{"viewProxy"};

    ViewProxy() : Proxy(NAME) {}

    const SplitScreenMode& splitScreenMode() const { return _mode; }
    /// Announces a new active key or sub-screen first, and the mode last.
    void setSplitScreenMode(const SplitScreenMode& mode);

    int activeScreenIndex() const { return _activeScreenIndex; }
    void setActiveScreenIndex(int index);
    QString activeKey() const { return _activeKey; }
    QStringList allowedKeys() const { return _allowedKeys; }

    /// Whether the panels of a series split step through their images together.
    bool screensLocked() const { return _screensLocked; }
    void setScreensLocked(bool locked);
    bool overlayVisible() const { return _overlayVisible; }
    void setOverlayVisible(bool visible);
    bool relevantPriorsActive() const { return _relevantPriorsActive; }
    void setRelevantPriorsActive(bool active);

private:
    void updateActiveKey();
    void updateKeyList();

    SplitScreenMode _mode;
    int _activeScreenIndex = 0;
    QString _activeKey = "0";
    QStringList _allowedKeys{"0"};
    bool _screensLocked = false;
    bool _overlayVisible = false;
    bool _relevantPriorsActive = false;
};

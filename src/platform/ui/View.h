// A screen of a navigator. It builds its controls in its constructor; then, each time it comes on
// display, it gets its data, is announced by the navigator (which gives it its mediator), completes
// its creation (the first time only) and is activated.
#pragma once

#include "platform/ui/BarOwner.h"
#include "platform/ui/ViewClass.h"

class ViewNavigator;

enum class DestructionPolicy {
    Auto,  ///< destroyed when covered, and built anew when uncovered
    Never, ///< kept for as long as it is on the stack
};

class View : public BarOwner {
public:
    /// Null while the screen is not on display.
    ViewNavigator* navigator() const { return _navigator; }

    /// Not yet there in the constructor: read it in `onCreationComplete` or `onDataChanged`.
    const ViewData& data() const { return _data; }
    void setData(const ViewData& data);

    bool isCreated() const { return _created; }
    bool isActive() const { return _active; }
    bool isPortrait() const;

    bool isActionBarVisible() const { return _actionBarVisible; }
    void setActionBarVisible(bool visible);
    DestructionPolicy destructionPolicy() const { return _destructionPolicy; }
    void setDestructionPolicy(DestructionPolicy policy) { _destructionPolicy = policy; }

    // In the order in which they come, each after the hook of the same name.
    Signal<> creationComplete;
    Signal<> activated;
    Signal<> removing;
    Signal<> deactivated;
    Signal<> removed;

protected:
    /// Fills the screen with `content`.
    void setContent(QWidget* content);
    /// Calls `arrange` now and whenever the device turns.
    void onOrientation(std::function<void(bool portrait)> arrange);

    virtual void onDataChanged() {}
    virtual void onCreationComplete() {}
    virtual void onActivate() {}
    virtual void onDeactivate() {}

private:
    friend class ViewNavigator;
    void activate();
    void leave();

    ViewNavigator* _navigator = nullptr;
    ViewData _data;
    DestructionPolicy _destructionPolicy = DestructionPolicy::Auto;
    bool _created = false;
    bool _active = false;
    bool _actionBarVisible = true;
};

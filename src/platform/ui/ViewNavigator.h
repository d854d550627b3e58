// A stack of screens under one action bar; only the top screen is on display. The stack changes at
// once, the display follows on the next turn of the event loop, so a screen may pop itself from
// its own handlers, and screens that are only passed through are never built.
#pragma once

#include "platform/ui/NavigationStack.h"
#include "platform/ui/View.h"

class ActionBar;

class ViewNavigator : public BarOwner {
public:
    ViewNavigator();
    ~ViewNavigator() override;

    /// Starts the stack anew with this screen.
    void setFirstView(ViewClass viewClass, const ViewData& data = {});
    virtual void pushView(ViewClass viewClass, const ViewData& data = {});
    void replaceView(ViewClass viewClass, const ViewData& data = {});
    void popView();
    virtual void popToFirstView();
    /// Brings the display up to date now. Not for use from a screen's own handlers.
    void showTopView();

    /// Counts changes that the display has not followed yet.
    int length() const { return int(_stack->records().size()); }
    const NavigationStack& stack() const { return *_stack; }
    /// The screen on display, or null.
    View* activeView() const { return _active.get(); }
    ActionBar* actionBar() const { return _actionBar; }

    /// The screen has its data, and has not been activated yet.
    Signal<View*> viewAdded;
    /// Comes before the next screen's `viewAdded`.
    Signal<View*> viewRemoved;

protected:
    explicit ViewNavigator(std::unique_ptr<NavigationStack> stack);

private:
    void showTopViewLater();
    void takeOffDisplay();
    void putOnDisplay(const ViewRecordPtr& record);
    void updateActionBar();

    std::unique_ptr<NavigationStack> _stack;
    ActionBar* _actionBar;
    Box* _content;
    ViewRecordPtr _shown;
    std::shared_ptr<View> _active;
    Subscription _pendingChange;
    Subscription _activeBarChanged;
};

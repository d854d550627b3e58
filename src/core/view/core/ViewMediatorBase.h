// The bases of the mediators of screens. Such a mediator lives while its screen is on display; what
// it must remember goes to the TempProxy.
#pragma once

#include "core/facade/ApplicationFacade.h"
#include "core/view/core/Navigation.h"
#include "platform/ui/View.h"
#include "records/ViewEvent.h"

/// What the two bases share: the screen.
class ScreenMediator : public Mediator {
public:
    ScreenMediator(QString name, View* view) : Mediator(std::move(name)), _view(view) {}

    View* view() const { return _view; }

protected:
    /// The screen as one of its contracts; null when it lacks it.
    template <class Contract>
    Contract* viewAs() const
    {
        return dynamic_cast<Contract*>(view());
    }

    /// The same, but a screen that lacks it is a programming error with this text.
    template <class Contract>
    Contract* require(const char* complaint) const
    {
        if (auto* screen = viewAs<Contract>())
            return screen;
        throw std::invalid_argument(complaint);
    }

    /// Has a screen that can mask patient data follow the "anonymize" setting.
    void applyDemoSetting();

    /// Answers an event of the screen with a notification that has no body.
    template <class Data>
    void relay(Event<Data> event, Notification<> notification)
    {
        on(view(), event, [notification] { sendNotification(notification); });
    }

    void dropView() { _view = nullptr; }

private:
    QPointer<View> _view;
};

/// Sets up and cleans up in a fixed order. An override of a hook calls the base version.
class ViewMediatorBase : public ScreenMediator {
public:
    using ScreenMediator::ScreenMediator;

protected:
    void onRegister() override { init(); }

    /// Runs the next three.
    virtual void init();
    /// Takes the models.
    virtual void configObjects();
    /// Restores kept state, or prepares `_tempData`.
    virtual void readTemp() {}
    /// Hands `_tempData`, if set, to the screen. Overrides then fill the screen and listen to it.
    virtual void configView();

    virtual void onViewActive() { _viewActive = true; }
    virtual void onViewDeactive() { _viewActive = false; }

    /// Runs the next three.
    virtual void onViewRemove();
    virtual void writeTemp() {}
    virtual void removeObjects() { _temp = nullptr; }
    virtual void removeView();

    bool viewActive() const { return _viewActive; }

    TempProxy* _temp = nullptr;
    ViewData _tempData;
    /// From the end of set-up until the screen leaves the display.
    bool _viewAvailable = false;

private:
    bool _viewActive = false;
    Subscriptions _lifeCycle;
};

/// Turns the screen's back and menu requests into navigation.
class ViewMediatorBase2 : public ScreenMediator {
public:
    using ScreenMediator::ScreenMediator;

protected:
    void onRegister() override;

    virtual void onViewBack();
    virtual void onViewMenu();
};

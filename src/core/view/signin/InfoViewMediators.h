// The mediators of the password reminder and the about page. Both screens talk to the server
// themselves, and only need their address and a way back.
#pragma once

#include "core/view/core/ViewMediatorBase.h"

// Holds all the behaviour of the mini and maxi variants below, which add only the name they pass
// to the base class.
class ForgotPasswordViewMediator : public ViewMediatorBase {
public:
    using ViewMediatorBase::ViewMediatorBase;

private:
    // Private here but still reached through the base class, because a virtual call checks access
    // where it is made and not on the override.
    void configView() override;
    void removeView() override;
};

// Unlike the password mediator, this one also reacts to a notification: LOAD_ABOUT_US makes the
// page load, provided the view is available at that moment.
class AboutViewMediator : public ViewMediatorBase {
public:
    using ViewMediatorBase::ViewMediatorBase;

private:
    void configView() override;
    void removeView() override;
};

class ForgotPasswordViewMiniMediator : public ForgotPasswordViewMediator {
public:
    static constexpr Word NAME{"ForgotPasswordViewMiniMediator"};
    explicit ForgotPasswordViewMiniMediator(View* view) : ForgotPasswordViewMediator(NAME, view) {}
};

class ForgotPasswordViewMaxiMediator : public ForgotPasswordViewMediator {
public:
    static constexpr Word NAME{"ForgotPasswordViewMaxiMediator"};
    explicit ForgotPasswordViewMaxiMediator(View* view) : ForgotPasswordViewMediator(NAME, view) {}
};

class AboutViewMiniMediator : public AboutViewMediator {
public:
    static constexpr Word NAME{"AboutViewMiniMediator"};
    explicit AboutViewMiniMediator(View* view) : AboutViewMediator(NAME, view) {}
};

class AboutViewMaxiMediator : public AboutViewMediator {
public:
    static constexpr Word NAME{"AboutViewMaxiMediator"};
    explicit AboutViewMaxiMediator(View* view) : AboutViewMediator(NAME, view) {}
};

/*
 * Gives the password and about screens their server address and way back, and stops them on
 * removal.
 */
#include "core/view/signin/InfoViewMediators.h"

#include "core/model/core/AccessesModelProxy.h"
#include "core/notifications/ViewNotification.h"
#include "views/about/AboutView.h"
#include "views/login/ForgotPasswordView.h"

void ForgotPasswordViewMediator::configView()
{
    ViewMediatorBase::configView();
    viewAs<ForgotPasswordView>()->forgotPasswordAddress =
        app().getAccessesProxy()->forgotPasswordAddress();
    on(view(), ViewEvent::BACK, Navigation::pop);
}

void ForgotPasswordViewMediator::removeView()
{
    // Stops the screen while the view is still at hand, before the base class takes it down.
    viewAs<ForgotPasswordView>()->stop();
    ViewMediatorBase::removeView();
}

void AboutViewMediator::configView()
{
    ViewMediatorBase::configView();
    viewAs<AboutView>()->aboutUsAddress = app().getAccessesProxy()->aboutInfoHTMLFormattedAddress();
    on(view(), ViewEvent::BACK, Navigation::pop);
    // The address is already set by now, so load() can use it whenever the notification comes.
    listen(ViewNotification::LOAD_ABOUT_US, [this] {
        if (_viewAvailable)
            viewAs<AboutView>()->load();
    });
}

void AboutViewMediator::removeView()
{
    viewAs<AboutView>()->stop();
    ViewMediatorBase::removeView();
}

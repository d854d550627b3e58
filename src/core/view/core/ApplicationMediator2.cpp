/*
 * Builds the navigator, makes it the stage's content and registers the mediators that work on it,
 * then shows messages to the user. The main navigator mediator serves both layouts, while the
 * sign-in, viewer and conference mediators are chosen for phone or tablet. The navigator has to
 * exist before any of this, as each registration and each alert uses it.
 */
#include "core/view/core/ApplicationMediator2.h"

#include "core/Main.h"
#include "core/facade/ApplicationFacade.h"
#include "core/facade/CmpProvider.h"
#include "core/notifications/AlertNotification.h"
#include "core/view/core/MainViewNavigatorMediator.h"
#include "objects/alerts/Alerts.h"
#include "records/core/AppBuild.h"

// Sign-in
#include "core/view/signin/LoginNavigatorMediators.h"

// Viewer
#include "core/view/viewer/ViewerNavigatorMediatorMaxi.h"
#include "core/view/viewer/ViewerNavigatorMediatorMini.h"

// Conference
#include "core/view/conference/ConferenceNavigatorMediators.h"

void ApplicationMediator2::onRegister()
{
    _navigator = new ViewNavigator;
    _root.stage().setContent(_navigator);
    app().registerMediator<MainViewNavigatorMediator>(_navigator);
    if (app().isMini())
        preparePhone();
    else
        prepareTablet();

    listen(AlertNotification::INFO, [this](const QString& text) { showMessage(text); });
    // Warnings and errors share the handler that leaves out repeats, whereas each INFO is shown,
    // even with the same text.
    for (const auto& trouble : {AlertNotification::WARNING, AlertNotification::ERROR})
        listen(trouble, [this](const QString& text) { showMessageOnce(text); });
}

void ApplicationMediator2::preparePhone()
{
    // Sign-in
    _navigator->setFirstView(CmpProvider::getLoginMiniViewClass(AppBuild::buildType));
    app().registerMediator<LoginNavigatorMediatorMini>(_navigator);

    // Viewer
    app().registerMediator<ViewerNavigatorMediatorMini>(_navigator);

    // Conference
    app().registerMediator<ConferenceNavigatorMediatorMini>(_navigator);
}

void ApplicationMediator2::prepareTablet()
{
    // Sign-in
    _navigator->setFirstView(CmpProvider::getLoginMaxiViewClass(AppBuild::buildType));
    app().registerMediator<LoginNavigatorMediatorMaxi>(_navigator);

    // Viewer
    app().registerMediator<ViewerNavigatorMediatorMaxi>(_navigator);

    // Conference
    app().registerMediator<ConferenceNavigatorMediatorMaxi>(_navigator);
}

void ApplicationMediator2::showMessage(const QString& text)
{
    SimpleInformationAlert::showOver(_navigator, text);
}

// One cause often sends its warning several times, for instance once for each series of a study.
void ApplicationMediator2::showMessageOnce(const QString& text)
{
    // Only alerts still open are compared. Three equal warnings in a row give one alert, but once
    // it is closed the same text is shown again.
    for (const PopUp* popUp : _root.stage().openPopUps()) {
        // The cast gives null for other kinds of pop-up, which are skipped.
        const auto* alert = dynamic_cast<const SimpleInformationAlert*>(popUp);
        if (alert && alert->information() == text)
            return;
    }
    showMessage(text);
}

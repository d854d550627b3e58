/*
 * Leads a screen's mediator through a fixed life: take the models, read kept state, hand data to
 * the screen and subscribe, then undo this when the screen is removed. The second base has no such
 * phases and turns back and menu events into pop notifications.
 */
#include "core/view/core/ViewMediatorBase.h"

#include "core/model/core/SettingsProxy.h"
#include "core/model/core/TempProxy.h"
#include "core/notifications/ViewNotification.h"
#include "views/core/ScreenContracts.h"

void ScreenMediator::applyDemoSetting()
{
    if (auto* screen = viewAs<IDemoView>())
        screen->setDemo(app().getSettingsProxy()->anonymize());
}

void ViewMediatorBase::init()
{
    configObjects();
    readTemp();
    configView();
}

void ViewMediatorBase::configObjects()
{
    _temp = app().tempProxy();
}

void ViewMediatorBase::configView()
{
    if (_tempData)
        view()->setData(_tempData);
    _lifeCycle += view()->activated.connect([this] { onViewActive(); });
    _lifeCycle += view()->deactivated.connect([this] { onViewDeactive(); });
    _lifeCycle += view()->removed.connect([this] { onViewRemove(); });
    _viewAvailable = true;
}

void ViewMediatorBase::onViewRemove()
{
    // State is written first, because the next step clears `_temp` and the last one drops the view
    // that an override may read from.
    writeTemp();
    removeObjects();
    removeView();
}

void ViewMediatorBase::removeView()
{
    _viewAvailable = false;
    _lifeCycle.clear();
    dropView();
}

void ViewMediatorBase2::onRegister()
{
    on(view(), ViewEvent::BACK, [this] { onViewBack(); });
    on(view(), ViewEvent::MENU, [this] { onViewMenu(); });
}

void ViewMediatorBase2::onViewBack()
{
    sendNotification(ViewNotification::POP_VIEW);
}

void ViewMediatorBase2::onViewMenu()
{
    sendNotification(ViewNotification::POP_TO_MENU);
}

/*
 * Connects the sign-up screen with RegisterProxy: the screen's events call the model, and the
 * model's notifications bring its state and form items back to the panels.
 */
#include "core/view/signin/RegistrationViewMiniMediator.h"

#include "core/model/forms/RegisterProxy.h"
#include "core/notifications/RegisterNotification.h"
#include "objects/registerform/RegisterForm.h"
#include "views/login/RegistrationViews.h"

RegistrationViewMiniMediator::RegistrationViewMiniMediator(RegistrationViewMini* view)
    : ViewMediatorBase(NAME, view), _panels(view->panels())
{
}

void RegistrationViewMiniMediator::configView()
{
    ViewMediatorBase::configView();
    auto* model = app().retrieveProxy<RegisterProxy>();
    const auto showState = [this, model] {
        _panels.showState(model->state(), model->info(), model->formItemsList());
    };
    listen(RegisterNotification::STATE_CHANGED, showState);
    listen(RegisterNotification::FORM_DATA_UPDATED,
           [this, model] { _panels.registerForm().setItemsList(model->formItemsList()); });
    on(view(), ViewEvent::SUBMIT, [model] { model->submitData(); });
    on(view(), ViewEvent::RELOAD_FORM_INFO, [model] { model->getFormInfo(); });
    on(view(), ViewEvent::BACK, Navigation::pop);

    // A state left from before is shown at once. With an empty one the panels wait for the
    // notifications that follow getFormInfo(), so the listeners are added first.
    if (model->state().isEmpty())
        model->getFormInfo();
    else
        showState();
}

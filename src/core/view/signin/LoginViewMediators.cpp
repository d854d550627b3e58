/*
 * Carries a sign-in form through a visit: readTemp() collects the kept record and the user's
 * present status, configView() connects the events, onViewActive() fills in a remembered name, and
 * writeTemp() saves the typed one. Status messages come back as notifications and go through the
 * virtual showStatus(), which lets the Maxi screen keep its title in step.
 */
#include "core/view/signin/LoginViewMediators.h"

#include "core/model/core/AccessesModelProxy.h"
#include "core/model/core/TempProxy.h"
#include "core/model/signin/UserDataProxy.h"
#include "core/notifications/LoginNotification.h"
#include "core/notifications/ViewNotification.h"
#include "platform/base/Convert.h"
#include "platform/device/Storage.h"
#include "views/login/ILoginView.h"

namespace {

// The Mini and Maxi mediators share this one key, so they also share the kept name.
constexpr TempKey<LoginViewData> LOGIN_VIEW_DATA{LoginViewType::QEL_MAXI};
constexpr Word STORE{"loginData"};
constexpr Word STORED_NAME{"loginName"};

UserDataProxy& user()
{
    return *app().getUserDataProxy();
}

} // namespace

ILoginView* LoginViewMediatorBase::screen() const
{
    return viewAs<ILoginView>();
}

void LoginViewMediatorBase::readTemp()
{
    LoginViewData& kept = _temp->getProperty(LOGIN_VIEW_DATA);
    // Status and error text are taken afresh from the user, so of these three fields just the
    // login carries over from an earlier visit.
    kept.status = user().getStatus();
    kept.info = user().getErrorString();
    if (kept.login.isEmpty())
        _rememberedName = KeyValueStore(STORE).value(STORED_NAME).value_or(QString());
    _tempData = kept;
}

void LoginViewMediatorBase::configView()
{
    ViewMediatorBase::configView();
    screen()->setTermsAccepted(user().termsAccepted());

    listen(LoginNotification::LOGGIN_STATUS, [this](const QString&, const QString& status) {
        if (_viewAvailable)
            showStatus(status);
    });
    on(view(), ViewEvent::LOGIN, [this] {
        // Stored before the command goes out, so the name is kept even when the sign-in fails.
        rememberName();
        sendNotification(LoginNotification::LOGIN_COMMAND,
                         {screen()->login(), md5Hex(screen()->password())});
    });
    relay(ViewEvent::LOGOUT, LoginNotification::LOGOUT_COMMAND);
    on(view(), ViewEvent::TERMS_ACCEPTED, [] { user().setTermsAccepted(true); });
}

void LoginViewMediatorBase::onViewActive()
{
    ViewMediatorBase::onViewActive();
    if (screen()->login().isEmpty())
        screen()->setLogin(_rememberedName);
}

void LoginViewMediatorBase::writeTemp()
{
    _temp->getProperty(LOGIN_VIEW_DATA).login = screen()->login();
    rememberName();
    // A screen that is kept while covered does not hear of the success that would empty it.
    if (user().getStatus() == LoginStatus::PROCESSING)
        screen()->setPassword({});
}

void LoginViewMediatorBase::showStatus(const QString& status)
{
    screen()->showStatus(status, user().getErrorString());
    // A declined agreement brings the form back, perhaps for somebody else.
    if (status == LoginStatus::LOGGED_IN)
        screen()->setPassword({});
}

void LoginViewMediatorBase::rememberName()
{
    KeyValueStore store(STORE);
    // With no stored name the comparison differs even from an empty login, so the first call
    // writes.
    if (store.value(STORED_NAME) != screen()->login())
        store.setValue(STORED_NAME, screen()->login());
}

void LoginViewMiniMediatorV2::configView()
{
    LoginViewMediatorBase::configView();
    // The Terms button on the navigator's bar just sends this notification; opening the document
    // falls to the screen.
    listen(ViewNotification::SHOW_TERMS_OF_USE, [this] {
        if (_viewAvailable)
            screen()->openTerms(app().getAccessesProxy()->termsOfUseLocalAddress(), false);
    });
}

void LoginViewMaxiMediator::configView()
{
    LoginViewMediatorBase::configView();
    updateTitle();
}

void LoginViewMaxiMediator::onViewActive()
{
    LoginViewMediatorBase::onViewActive();
    // Statuses that arrived while the view was not available were skipped, so the present one is
    // shown on activation.
    showStatus(user().getStatus());
}

void LoginViewMaxiMediator::showStatus(const QString& status)
{
    LoginViewMediatorBase::showStatus(status);
    updateTitle();
}

void LoginViewMaxiMediator::updateTitle()
{
    view()->setTitle(user().isLoggedIn() ? "Logout" : "Login");
}

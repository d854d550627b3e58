/*
 * Gives the sign-in screens their action bars and takes a signed-in user on to the main menu. An
 * init() describes its family of screens to prepare(), which builds the buttons, and then binds
 * mediators to screens with setups that put those buttons on the bar. A change of login status and
 * the activation of a bound screen both end in checkStatus(), which opens the menu or first asks
 * for the agreement. Accepting it leads on to the menu, and declining signs the user out.
 */
#include "core/view/signin/LoginNavigatorMediators.h"

#include "core/facade/CmpProvider.h"
#include "core/model/core/AccessesModelProxy.h"
#include "core/model/signin/UserDataProxy.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/LoginNotification.h"
#include "core/notifications/ViewNotification.h"
#include "core/view/signin/InfoViewMediators.h"
#include "core/view/signin/LoginViewMediators.h"
#include "core/view/signin/RegistrationViewMiniMediator.h"
#include "platform/ui/ActionBar.h"
#include "records/core/AppBuild.h"
#include "views/about/AboutView.h"
#include "views/login/AcceptTermsOfUse.h"
#include "views/login/ForgotPasswordView.h"
#include "views/login/ILoginView.h"
#include "views/login/RegistrationViews.h"

using namespace LoginViewType;

void LoginNavigatorMediatorBase::prepare(const Family& family)
{
    // The button callbacks read _family when pressed, after the caller's temporary argument is
    // gone, so they need this copy.
    _family = family;
    const auto showTerms = [] { sendNotification(ViewNotification::SHOW_TERMS_OF_USE); };
    _signInBar = {
        Bar::text("Forgot Password?", [this] { Navigation::push(_family.forgotPassword); }),
        family.hasTermsButton ? Bar::text("Terms", showTerms) : nullptr,
        Bar::text("About Us", [this] { navigator()->pushView(_family.about); })};
    // The Terms entry is null for a family without it and has to go before the loop uses the list:
    // Mini keeps three buttons, Maxi two.
    std::erase(_signInBar, nullptr);
    for (QWidget* button : _signInBar)
        navigator()->keep(button);
    _back = navigator()->keep(Bar::back(Navigation::pop, "Back"));
    listen(LoginNotification::LOGGIN_STATUS, [this] { checkStatus(); });
}

NavigatorMediatorBase::Setup LoginNavigatorMediatorBase::withSignInBar()
{
    return withBar(_signInBar);
}

NavigatorMediatorBase::Setup LoginNavigatorMediatorBase::withBackBar()
{
    return withBar({_back});
}

NavigatorMediatorBase::Setup LoginNavigatorMediatorBase::withBarAsItIs()
{
    return [this] { checkStatusOnActivation(); };
}

NavigatorMediatorBase::Setup LoginNavigatorMediatorBase::withBar(const Widgets& controls)
{
    // The list is copied into the setup when the binding is made, so a later change to _signInBar
    // does not reach it.
    return [this, controls] {
        checkStatusOnActivation();
        setBar(controls);
    };
}

void LoginNavigatorMediatorBase::checkStatusOnActivation()
{
    _activation = navigator()->activeView()->activated.connect([this] { checkStatus(); });
}

void LoginNavigatorMediatorBase::checkStatus()
{
    const UserDataProxy* user = app().getUserDataProxy();
    if (!user->isLoggedIn())
        return;
    // Notification and activation can both bring the same sign-in here, so an agreement that is
    // still open blocks a second one. With no active screen nothing is shown, and the next
    // activation of a bound screen asks again.
    if (user->termsAccepted())
        goToMainMenu();
    else if (navigator()->activeView() && !_agreement)
        showAgreement();
}

void LoginNavigatorMediatorBase::showAgreement()
{
    auto* agreement = new AcceptTermsOfUse(
        app().getAccessesProxy()->hipaaAgreementLocalFileAddress(), true, _family.agreementScale);
    _agreement = agreement;
    on(agreement->closed, [this](const PopUpResult& result) {
        // Cleared first, or a closed pop-up that still exists would keep checkStatus() from asking
        // at the next sign-in.
        _agreement.clear();
        if (!AcceptTermsOfUse::isAccepted(result)) {
            sendNotification(LoginNotification::LOGOUT_COMMAND);
            return;
        }
        app().getUserDataProxy()->setTermsAccepted(true);
        goToMainMenu();
    });
    agreement->open(navigator(), true);
}

void LoginNavigatorMediatorBase::goToMainMenu()
{
    sendNotification(DataNotification::BEGIN_VIEWER_SESSION);
    Navigation::push(_family.mainMenu);
}

void LoginNavigatorMediatorMini::init()
{
    NavigatorMediatorBase::init();
    // This has to precede the bindings: withSignInBar() copies _signInBar as it is called, and
    // would otherwise hand out an empty bar.
    prepare({.forgotPassword = viewClass<ForgotPasswordViewMini>(),
             .about = viewClass<AboutViewMini>(),
             .mainMenu = CmpProvider::getMainMenuViewMini(AppBuild::buildType),
             .agreementScale = 0.9,
             .hasTermsButton = true});
    for (const Word type : {KORVA_MINI_3, QEL_MINI, QEL_MINI_V2, TANIX_MINI})
        bind<LoginViewMiniMediatorV2>(type, withSignInBar());
    bind<AboutViewMiniMediator, AboutViewMini>(withBarAsItIs());
    bind<ForgotPasswordViewMiniMediator, ForgotPasswordViewMini>(withBackBar());
    bind<RegistrationViewMiniMediator, RegistrationViewMini>([this, keepBar = withBarAsItIs()] {
        keepBar();
        navigator()->setActionContent({});
    });
}

void LoginNavigatorMediatorMaxi::init()
{
    NavigatorMediatorBase::init();
    prepare({.forgotPassword = viewClass<ForgotPasswordViewMaxi>(),
             .about = viewClass<AboutViewMaxi>(),
             .mainMenu = CmpProvider::getMainMenuViewMaxi(AppBuild::buildType),
             .agreementScale = 0.85,
             .hasTermsButton = false});
    for (const Word type : {KORVA_MAXI_3, QEL_MAXI, QEL_MAXI_V2, QEL_MAXI_V3, TANIX_MAXI})
        bind<LoginViewMaxiMediator>(type, withSignInBar());
    bind<AboutViewMaxiMediator, AboutViewMaxi>(withBackBar());
    bind<ForgotPasswordViewMaxiMediator, ForgotPasswordViewMaxi>(withBackBar());
}

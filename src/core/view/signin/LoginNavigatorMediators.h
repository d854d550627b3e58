// The mediators that look after the screens before the main menu.
#pragma once

#include "core/view/core/NavigatorMediatorBase.h"

class Button;

/// Gives the sign-in screens their action bars, and after a sign-in asks for the agreement and
/// opens the main menu.
class LoginNavigatorMediatorBase : public NavigatorMediatorBase {
public:
    using NavigatorMediatorBase::NavigatorMediatorBase;

protected:
    struct Family {
        ViewClass forgotPassword;
        ViewClass about;
        ViewClass mainMenu;
        double agreementScale;
        bool hasTermsButton;
    };

    void prepare(const Family& family);

    // The setups of the screens. Each also has the screen's activation check the status.
    Setup withSignInBar();
    Setup withBackBar();
    Setup withBarAsItIs();

private:
    Setup withBar(const Widgets& controls);
    void checkStatusOnActivation();
    void checkStatus();
    void showAgreement();
    void goToMainMenu();

    Family _family{};
    Widgets _signInBar;
    Button* _back = nullptr;
    QPointer<QWidget> _agreement;
    Subscription _activation;
};

class LoginNavigatorMediatorMini : public LoginNavigatorMediatorBase {
public:
    static constexpr Word NAME{"LoginNavigatorMediatorMini"};

    explicit LoginNavigatorMediatorMini(ViewNavigator* navigator)
        : LoginNavigatorMediatorBase(NAME, navigator)
    {
    }

private:
    void init() override;
};

class LoginNavigatorMediatorMaxi : public LoginNavigatorMediatorBase {
public:
    static constexpr Word NAME{"LoginNavigatorMediatorMaxi"};

    explicit LoginNavigatorMediatorMaxi(ViewNavigator* navigator)
        : LoginNavigatorMediatorBase(NAME, navigator)
    {
    }

private:
    void init() override;
};

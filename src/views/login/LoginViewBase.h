#pragma once

#include "platform/ui/Skin.h"
#include "views/core/TypedView.h"
#include "views/login/ILoginView.h"

class Button;
class Label;
class TextInput;

/// The controls and the behaviour of every sign-in screen. A subclass puts `panels()` into its
/// layout.
class LoginViewBase : public TypedView, public ILoginView {
public:
    struct Options {
        bool tablet = false;
        Skin button = Skins::primary;
        Skin input = Skins::textInput;
        /// An error gets a panel of its own, instead of a line on the form.
        bool errorPanel = false;
        bool hiddenPanelsKeepRoom = true;
        /// When set, the form has a button that opens this file.
        QString termsFile = {};
        Skin termsButton = Skins::link;
    };

    bool termsAccepted() const override { return _termsAccepted; }
    void setTermsAccepted(bool accepted) override { _termsAccepted = accepted; }
    QString login() const override;
    void setLogin(const QString& login) override;
    QString password() const override;
    void setPassword(const QString& password) override;
    void openTerms(const QString& fileAddress, bool needToAccept = true) override;
    void showError(const QString& text) override;
    void showConnecting() override;
    void showLoggedIn() override;
    void showLoggedOut() override;

    /// With the name before and after, whoever changed it.
    Signal<QString, QString> loginChanged;

protected:
    LoginViewBase(Word type, const Options& options);

    /// The form and the panels that take its place.
    Box* panels() const { return _panels; }

    void onCreationComplete() override;
    /// Opens on the panel that the screen's data names.
    virtual void showInitialStatus();

    TextInput* const _loginText;
    TextInput* const _passwordText;
    Button* const _loginBut;

private:
    Box* buildForm(const Options& options);
    void tryToLogin();
    void onTextInputEnter(const TextInput* field, TextInput* other);

    Label* _errorLabel;
    Box* _loggedOutGroup;
    Box* _connectingGroup;
    Box* _loggedInGroup;
    Box* _errorGroup = nullptr;
    Box* _panels;
    QString _lastLogin;
    double _termsScale;
    bool _termsAccepted = false;
};

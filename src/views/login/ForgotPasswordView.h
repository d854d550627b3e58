// The screens that ask the server for a password reminder.
#pragma once

#include "services/net/SimpleDataLoader.h"
#include "views/core/TypedView.h"

class Label;
class TextInput;

/// Sends the request itself. Raises BACK when the user confirms the server's success text.
class ForgotPasswordView : public TypedView {
public:
    /// The typed text is appended to it.
    QString forgotPasswordAddress;

    void showForm();
    void showLoading();
    void showError(const QString& text);
    void showInfo(const QString& text);
    void submit();
    void stop() { _loader.close(); }

protected:
    /// The form's width, as percentages of the screen's.
    ForgotPasswordView(Word type, int portraitWidth, int landscapeWidth);

private:
    Box* buildForm();
    void onAnswer(const QString& text);

    TextInput* _userDataInput;
    Label* _errorLabel;
    Label* _infoLabel;
    Box* _formGroup;
    Box* _loadingGroup;
    Box* _errorGroup;
    Box* _infoGroup;
    Box* _panels;
    SimpleDataLoader _loader;
};

class ForgotPasswordViewMini : public ForgotPasswordView {
public:
    static constexpr Word TYPE{"ForgotPasswordViewMini"};
    ForgotPasswordViewMini() : ForgotPasswordView(TYPE, 80, 55) {}
};

class ForgotPasswordViewMaxi : public ForgotPasswordView {
public:
    static constexpr Word TYPE{"ForgotPasswordViewMaxi"};
    ForgotPasswordViewMaxi() : ForgotPasswordView(TYPE, 50, 40) {}
};

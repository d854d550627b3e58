// The sign-up screens. They raise SUBMIT for a form without errors, and RELOAD_FORM_INFO.
#pragma once

#include "records/forms/RegisterFormItemInfo.h"
#include "views/core/AutoOrientedView.h"
#include "views/core/TypedView.h"

class Label;
class RegisterForm;
class Scroller;

/// Four panels, of which each operation leaves one visible.
class RegistrationPanels : public Box {
public:
    explicit RegistrationPanels(RegisterForm* form);

    RegisterForm& registerForm() const { return *_form; }

    void showConnecting(const QString& text = {}) { show(_connecting, text); }
    void showForm(const QString& text = {}) { show(_formPanel, text); }
    void showError(const QString& text = {}) { show(_error, text); }
    void showSimpleInfo(const QString& text = {}) { show(_info, text); }
    void hideAll() { showOnly(nullptr); }

    /// Shows what goes with a RegisterState word. The form is rebuilt each time it opens.
    void showState(const QString& state, const QString& info, const RegisterFormItems& items);

private:
    struct Panel {
        Label* text;
        QWidget* group = nullptr;
    };

    void show(const Panel& panel, const QString& text);
    void send();

    RegisterForm* _form;
    Scroller* _scroller = nullptr;
    Panel _connecting;
    Panel _formPanel;
    Panel _error;
    Panel _info;
};

/// Also raises BACK.
class RegistrationViewMini : public TypedView {
public:
    static constexpr Word TYPE{"RegistrationViewMini"};

    RegistrationViewMini();

    RegistrationPanels& panels() const { return *_panels; }

private:
    RegistrationPanels* _panels;
};

/// Starts with every panel hidden.
class RegistrationViewMaxi : public AutoOrientedView, public ITypedView {
public:
    static constexpr Word TYPE{"RegistrationViewMaxi"};

    RegistrationViewMaxi();

    QString viewType() const override { return TYPE; }
    RegistrationPanels& panels() const { return *_panels; }
    /// "vertical" or "horizontal".
    const QString& currentState() const { return _currentState; }

private:
    void init() override { _panels->hideAll(); }
    void reorientView() override;

    RegistrationPanels* _panels;
    QString _currentState = "horizontal";
};

// The mediators of the sign-in screens.
#pragma once

#include "core/view/core/ViewMediatorBase.h"

class ILoginView;

/// Signs in with the digest of the typed password, shows the status, and remembers the name
/// between visits and between runs.
class LoginViewMediatorBase : public ViewMediatorBase {
public:
    using ViewMediatorBase::ViewMediatorBase;

protected:
    void readTemp() override;
    void configView() override;
    void onViewActive() override;
    void writeTemp() override;

    ILoginView* screen() const;
    virtual void showStatus(const QString& status);

private:
    void rememberName();

    /// The name stored on the device; empty when an earlier visit has left one of its own.
    QString _rememberedName;
};

class LoginViewMiniMediatorV2 : public LoginViewMediatorBase {
public:
    static constexpr Word NAME{"LoginViewMiniMediatorV2"};

    explicit LoginViewMiniMediatorV2(View* view) : LoginViewMediatorBase(NAME, view) {}

private:
    void configView() override;
};

class LoginViewMaxiMediator : public LoginViewMediatorBase {
public:
    static constexpr Word NAME{"LoginViewMaxiMediator"};

    explicit LoginViewMaxiMediator(View* view) : LoginViewMediatorBase(NAME, view) {}

private:
    void configView() override;
    void onViewActive() override;
    void showStatus(const QString& status) override;
    void updateTitle();
};

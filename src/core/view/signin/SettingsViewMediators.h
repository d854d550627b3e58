// The mediators of the settings screens.
#pragma once

#include "core/view/core/ViewMediatorBase.h"

/// Fills the screen once, and writes each change to the settings at once.
class SettingsViewMediator : public ViewMediatorBase {
public:
    using ViewMediatorBase::ViewMediatorBase;

private:
    void configView() override;
};

class SettingsViewMiniMediator : public SettingsViewMediator {
public:
    static constexpr Word NAME{"SettingsViewMiniMediator"};
    explicit SettingsViewMiniMediator(View* view) : SettingsViewMediator(NAME, view) {}
};

class SettingsViewMaxiMediator : public SettingsViewMediator {
public:
    static constexpr Word NAME{"SettingsViewMaxiMediator"};
    explicit SettingsViewMaxiMediator(View* view) : SettingsViewMediator(NAME, view) {}
};

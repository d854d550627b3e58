#pragma once

#include "core/view/core/ViewMediatorBase.h"

class RegistrationPanels;
class RegistrationViewMini;

/// Shows the state of the sign-up, and asks for the form when there is none yet.
class RegistrationViewMiniMediator : public ViewMediatorBase {
public:
    static constexpr Word NAME{"RegistrationViewMiniMediator"};

    explicit RegistrationViewMiniMediator(RegistrationViewMini* view);

private:
    void configView() override;

    RegistrationPanels& _panels;
};

// The sign-in screens of an earlier generation. No edition opens one, but the current screens are
// recognised by their types.
#pragma once

#include "views/login/LoginViews.h"

class QELLoginViewMiniV2 : public BrandedLoginView {
public:
    static constexpr Word TYPE = LoginViewType::QEL_MINI_V2;
    QELLoginViewMiniV2();
};

class TanixLoginViewMini : public BrandedLoginView {
public:
    static constexpr Word TYPE = LoginViewType::TANIX_MINI;
    TanixLoginViewMini();
};

class QELLoginViewMini : public BrandedLoginView {
public:
    static constexpr Word TYPE = LoginViewType::QEL_MINI;
    QELLoginViewMini();
};

class QELLoginViewMaxi : public BrandedLoginView {
public:
    static constexpr Word TYPE = LoginViewType::QEL_MAXI;
    QELLoginViewMaxi();
};

class QELLoginViewMaxiV2 : public BrandedLoginView {
public:
    static constexpr Word TYPE = LoginViewType::QEL_MAXI_V2;
    QELLoginViewMaxiV2();
};

class TanixLoginViewMaxi : public BrandedLoginView {
public:
    static constexpr Word TYPE = LoginViewType::TANIX_MAXI;
    TanixLoginViewMaxi();
};

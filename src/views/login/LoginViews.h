// The sign-in screens of the editions. They share one layout, and differ in brand and skins.
#pragma once

#include "views/login/LoginViewBase.h"

/// A logo, the form and a credit; side by side on a phone that lies on its side.
class BrandedLoginView : public LoginViewBase {
protected:
    struct Dress {
        Art logo;
        /// When set, the logo spans this share of the stage's shorter side, and shows only upright
        /// on a phone.
        double logoShare = 0;
        /// Stands at the left edge in landscape.
        Art sideLogo = {};
        /// Stands at the right edge in landscape.
        Art farSideLogo = {};
        /// In place of the usual credit, and on a phone only while it is upright.
        Art credit = {};
        /// When set, the credit spans this share of the stage's shorter side.
        double creditShare = 0;
    };

    BrandedLoginView(Word type, const Options& options, const Dress& dress);
};

class QELLoginViewMiniV3 : public BrandedLoginView {
public:
    static constexpr Word TYPE = LoginViewType::QEL_MINI_V2;
    QELLoginViewMiniV3();
};

class DUVLoginViewMini : public BrandedLoginView {
public:
    static constexpr Word TYPE = LoginViewType::QEL_MINI_V2;
    DUVLoginViewMini();
};

class TanixLoginViewMini2 : public BrandedLoginView {
public:
    static constexpr Word TYPE = LoginViewType::TANIX_MINI;
    TanixLoginViewMini2();
};

class KORVALoginViewMini3 : public BrandedLoginView {
public:
    static constexpr Word TYPE = LoginViewType::KORVA_MINI_3;
    KORVALoginViewMini3();
};

class QELLoginViewMaxiV3 : public BrandedLoginView {
public:
    static constexpr Word TYPE = LoginViewType::QEL_MAXI_V3;
    QELLoginViewMaxiV3();
};

class DUVLoginViewMaxi : public BrandedLoginView {
public:
    static constexpr Word TYPE = LoginViewType::QEL_MAXI_V2;
    DUVLoginViewMaxi();
};

class TanixLoginViewMaxi2 : public BrandedLoginView {
public:
    static constexpr Word TYPE = LoginViewType::TANIX_MAXI;
    TanixLoginViewMaxi2();
};

class KORVALoginViewMaxi3 : public BrandedLoginView {
public:
    static constexpr Word TYPE = LoginViewType::KORVA_MAXI_3;
    KORVALoginViewMaxi3();

protected:
    /// The mediator shows the status when the screen becomes active.
    void showInitialStatus() override {}
};

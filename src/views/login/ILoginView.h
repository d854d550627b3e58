// What a sign-in screen promises to its mediator.
#pragma once

#include "platform/base/Word.h"

/// The types by which the sign-in navigators know their screens. Current screens carry those of
/// earlier ones, and one is misspelt.
namespace LoginViewType {
inline constexpr Word KORVA_MINI_3{"KORVALoginViewMini3"};
inline constexpr Word QEL_MINI{"QELLoginViewMini"};
inline constexpr Word QEL_MINI_V2{"QELLoginViewMiniV2"};
inline constexpr Word TANIX_MINI{"TanixLoginViewMini"};
inline constexpr Word KORVA_MAXI_3{"KORVALoginViewMaxi3"};
inline constexpr Word QEL_MAXI{"QELLoginViewMaxi"};
inline constexpr Word QEL_MAXI_V2{"QELLoginViewMaxiV2"};
inline constexpr Word QEL_MAXI_V3{"QELLoginViewMaxiV3"};
inline constexpr Word TANIX_MAXI{"TanixLoginViewMaxiwMaxi"};
} // namespace LoginViewType

/// A sign-in screen's data, which is also what is kept of it between visits.
struct LoginViewData {
    QString status;
    /// The error text of the last attempt.
    QString info;
    QString login;
};

/// Raises LOGIN, and before it TERMS_ACCEPTED when the user has accepted terms that it showed.
class ILoginView {
public:
    virtual ~ILoginView() = default;

    virtual bool termsAccepted() const = 0;
    virtual void setTermsAccepted(bool accepted) = 0;
    virtual QString login() const = 0;
    virtual void setLogin(const QString& login) = 0;
    virtual QString password() const = 0;
    virtual void setPassword(const QString& password) = 0;

    virtual void openTerms(const QString& fileAddress, bool needToAccept = true) = 0;

    // Each replaces the panel shown before.
    virtual void showError(const QString& text) = 0;
    virtual void showConnecting() = 0;
    virtual void showLoggedIn() = 0;
    virtual void showLoggedOut() = 0;

    /// Shows the panel of a `LoginStatus`; any other word changes nothing.
    void showStatus(const QString& status, const QString& errorText);
};

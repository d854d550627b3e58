/*
 * Builds the shared sign-in form and swaps it in place for a busy, success or error panel. The
 * constructor creates the inputs, the button and the error label, wraps them in panels and stacks
 * these; each show method then leaves one panel visible through showOnly(). Enter and the button
 * both lead to tryToLogin(), which raises LOGIN without passing the typed text along. When
 * creation completes, the kept LoginViewData supplies the user name and the first panel.
 */
#include "views/login/LoginViewBase.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/signin/UserData.h"
#include "views/core/Notices.h"
#include "views/login/AcceptTermsOfUse.h"

namespace {

constexpr double PHONE_TERMS_SCALE = 0.95;
constexpr double TABLET_TERMS_SCALE = 0.85;

Box* captioned(const QString& caption, TextInput* input, const QString& name)
{
    input->setObjectName(name);
    input->setAccessibleName(caption);
    return column({new Label(caption, Label::Caption), input})->gap(dp(Theme::SPACE_XS));
}

} // namespace

void ILoginView::showStatus(const QString& status, const QString& errorText)
{
    if (status == LoginStatus::LOGGED_IN)
        showLoggedIn();
    else if (status == LoginStatus::LOGGED_OUT)
        showLoggedOut();
    else if (status == LoginStatus::ERROR)
        showError(errorText);
    else if (status == LoginStatus::PROCESSING)
        showConnecting();
}

// Without `errorPanel`, `_errorGroup` stays null and the label goes into the form instead;
// buildForm() and showError() both depend on that choice.
LoginViewBase::LoginViewBase(Word type, const Options& options)
    : TypedView(type), _loginText(new TextInput({}, options.input)),
      _passwordText(new TextInput({}, options.input)),
      _loginBut(new Button("Sign In", options.button)),
      _errorLabel(Notices::message(options.errorPanel ? "errorLabel" : "infoLabel")),
      _termsScale(options.tablet ? TABLET_TERMS_SCALE : PHONE_TERMS_SCALE)
{
    if (options.tablet)
        setTitle("Login");
    _loggedOutGroup = buildForm(options)->named("loggedOutGroup");
    _connectingGroup = Notices::busy("Signing in…")->named("connectingGroup");
    _loggedInGroup = Notices::success(Notices::message("signedInLabel", "You are signed in."))
                         ->named("loggedInGroup");
    if (options.errorPanel) {
        Button* back =
            (new Button("Try Again", options.button))->onClick([this] { showLoggedOut(); });
        _errorGroup = Notices::failure(_errorLabel, back)->named("errorGroup");
    }
    _panels = stack({_loggedOutGroup, _connectingGroup, _loggedInGroup, _errorGroup});
    for (QWidget* panel : _panels->items())
        cell(panel).keepRoom(options.hiddenPanelsKeepRoom);
    // Even a virtual call would not reach a subclass's override here, as that part of the object
    // does not exist yet.
    LoginViewBase::showLoggedOut();
}

Box* LoginViewBase::buildForm(const Options& options)
{
    _loginText->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    _loginText->onEnter([this] { onTextInputEnter(_loginText, _passwordText); });
    // textChanged also fires for setText(), so names set by code are reported too. std::exchange()
    // stores the new text and yields the old one: after "an", typing "n" emits ("an", "ann").
    connect(_loginText, &QLineEdit::textChanged, this,
            [this](const QString& text) { loginChanged(std::exchange(_lastLogin, text), text); });
    _passwordText->setPassword()->onEnter([this] { onTextInputEnter(_passwordText, _loginText); });
    _loginBut->onClick([this] { tryToLogin(); })->setObjectName("loginBut");

    Box* form = column({captioned("User name", _loginText, "loginText"),
                        captioned("Password", _passwordText, "passwordText")});
    if (!options.errorPanel)
        form->add(cell(_errorLabel->setTextStyle(Label::Error)).keepRoom());
    form->add(_loginBut);
    if (!options.termsFile.isEmpty()) {
        Button* terms =
            (new Button("Terms of Use", options.termsButton))->setFontSize(Theme::TYPE_SMALL);
        // `options` is a reference that may not outlive the constructor, so the lambda holds its
        // own copy of the file name.
        terms->onClick([this, file = options.termsFile] { openTerms(file, false); })
            ->setObjectName("termsButton");
        form->add(centered(terms));
    }
    return form->gap(dp(Theme::SPACE_M));
}

QString LoginViewBase::login() const
{
    return _loginText->text();
}

void LoginViewBase::setLogin(const QString& login)
{
    _loginText->setText(login);
}

QString LoginViewBase::password() const
{
    return _passwordText->text();
}

void LoginViewBase::setPassword(const QString& password)
{
    _passwordText->setText(password);
}

// Acceptance raises its two events in this order so that a handler can record it before the
// sign-in starts. LOGIN is raised directly here, not through tryToLogin().
void LoginViewBase::openTerms(const QString& fileAddress, bool needToAccept)
{
    auto* terms = new AcceptTermsOfUse(fileAddress, needToAccept, _termsScale);
    terms->closed.connect(this, [this](const PopUpResult& result) {
        if (AcceptTermsOfUse::isAccepted(result)) {
            bubbleEvent(this, ViewEvent::TERMS_ACCEPTED);
            bubbleEvent(this, ViewEvent::LOGIN);
        }
    });
    terms->open(this, true);
}

// Must not go through showLoggedOut(), which would hide the label again where the form itself
// carries the error.
void LoginViewBase::showError(const QString& text)
{
    _errorLabel->setText(text)->show();
    _panels->showOnly(_errorGroup ? _errorGroup : _loggedOutGroup);
}

void LoginViewBase::showConnecting()
{
    _panels->showOnly(_connectingGroup);
}

void LoginViewBase::showLoggedIn()
{
    _panels->showOnly(_loggedInGroup);
}

// Hides the label so that the form opens without the last attempt's error; "Try Again" comes here
// too.
void LoginViewBase::showLoggedOut()
{
    _errorLabel->hide();
    _panels->showOnly(_loggedOutGroup);
}

void LoginViewBase::onCreationComplete()
{
    // A name set before creation completed wins over the kept one.
    if (login().isEmpty())
        setLogin(data().value<LoginViewData>().login);
    showInitialStatus();
}

void LoginViewBase::showInitialStatus()
{
    const auto kept = data().value<LoginViewData>();
    showStatus(kept.status, kept.info);
}

void LoginViewBase::tryToLogin()
{
    if (!login().isEmpty() && !password().isEmpty())
        bubbleEvent(this, ViewEvent::LOGIN);
}

// The password field passes the two inputs swapped, so Enter works alike in both: an empty field
// does nothing, a filled one moves the focus to an empty other, and two filled ones sign in.
void LoginViewBase::onTextInputEnter(const TextInput* field, TextInput* other)
{
    if (field->text().isEmpty())
        return;
    if (other->text().isEmpty())
        other->setFocus();
    else
        tryToLogin();
}

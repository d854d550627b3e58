/*
 * Asks the server to send a password reminder and shows how that went. Four panels share one stack
 * and one is visible at a time: form, busy, error or success. submit starts the request, and the
 * loader's handlers lead to onAnswer or showError. From an error the user returns to the form;
 * from success the screen raises BACK.
 */
#include "views/login/ForgotPasswordView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "services/parsers/signin/ForgotPasswordParser.h"
#include "views/core/Backdrop.h"
#include "views/core/Notices.h"

#include <QUrl>

namespace {
constexpr Icon BACK_LOGO{"vpn_key", 48, 48};
}

// The two widths are percentages of the available width, for portrait and landscape.
ForgotPasswordView::ForgotPasswordView(Word type, int portraitWidth, int landscapeWidth)
    : TypedView(type), _userDataInput(new TextInput("User name or e-mail")),
      _errorLabel(Notices::message("errorLabel")), _infoLabel(Notices::message("infoLabel"))
{
    setTitle("Forgot Password?");
    Button* retry = (new Button("Try Again", Skins::primary))->onClick([this] { showForm(); });
    Button* ok = (new Button("OK", Skins::primary))->onClick([this] {
        dispatchEvent(this, ViewEvent::BACK);
    });
    // The groups are stored while the stack is built, because showOnly picks a panel by its
    // pointer. showForm therefore has to come after this.
    _panels = stack({_formGroup = buildForm()->named("formGroup"),
                     _loadingGroup = Notices::busy("Sending…")->named("loadingGroup"),
                     _errorGroup = Notices::failure(_errorLabel, retry)->named("errorGroup"),
                     _infoGroup = Notices::success(_infoLabel, ok)->named("infoGroup")});
    showForm();
    setContent(onBackdrop(
        new Scroller(column({_panels})->justify(Align::Center)->padding(0, dp(Theme::SPACE_M)))));
    // The widths are captured by value, as the callback runs again after the constructor has
    // returned.
    onOrientation([=, this](bool portrait) {
        cell(_panels).widthPercent(portrait ? portraitWidth : landscapeWidth);
    });

    // The loader's own error text is dropped in favour of one fixed message.
    _loader.setHandlers([this](const QString& text) { onAnswer(text); },
                        [this](const QString&) { showError("The server is inaccessible."); });
}

Box* ForgotPasswordView::buildForm()
{
    _userDataInput->onEnter([this] { submit(); })->setObjectName("userDataInput");
    return column(
               {(new Picture(BACK_LOGO))->setColor(Theme::accent()),
                Notices::message("hint", "Tell us your account, and we will send you a reminder.")
                    ->setColor(Theme::MUTED),
                _userDataInput,
                (new Button("Send Reminder", Skins::primary))->onClick([this] { submit(); })})
        ->gap(dp(Theme::SPACE_M));
}

// The input is left as it was, so after an error the user can correct it instead of typing it
// again.
void ForgotPasswordView::showForm()
{
    _panels->showOnly(_formGroup);
}

void ForgotPasswordView::showLoading()
{
    _panels->showOnly(_loadingGroup);
}

void ForgotPasswordView::showError(const QString& text)
{
    _errorLabel->setText(text);
    _panels->showOnly(_errorGroup);
}

void ForgotPasswordView::showInfo(const QString& text)
{
    _infoLabel->setText(text);
    _panels->showOnly(_infoGroup);
}

void ForgotPasswordView::submit()
{
    // Enter and the button both lead here, so a second press during a request is ignored, as is an
    // empty field.
    if (_userDataInput->text().isEmpty() || _loader.isLoading())
        return;
    // Shown before loading starts, so that it can't cover a result reported during the call.
    showLoading();
    // Encoding keeps the input from altering the request: "a b&c" becomes "a%20b%26c". The "@" of
    // an e-mail is left as it is. The encoded bytes are plain ASCII, so fromLatin1 loses nothing.
    _loader.load(forgotPasswordAddress +
                 QString::fromLatin1(QUrl::toPercentEncoding(_userDataInput->text(), "@")));
}

// A reply that arrives can still mean failure. Text that isn't XML is a data error, and errors
// found in the document are shown before success is considered.
void ForgotPasswordView::onAnswer(const QString& text)
{
    const std::optional<Xml> root = Xml::parse(text);
    if (!root)
        showError(QString("Data error: ") + XmlAnswer::MALFORMED);
    else if (const auto error = ForgotPasswordParser::getErrors(*root))
        showError(*error);
    else
        showInfo(ForgotPasswordParser::getSuccessMessage(*root));
}

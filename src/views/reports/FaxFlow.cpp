/*
 * Takes a report from the fax form to the server and shows the outcome. submit checks the number
 * and freezes an order, faxReport sends that order, and the loader's handlers lead to the success
 * or the failure page. Each step is announced through stepReached for the holder to act on. Call
 * begin before showing the form, since the constructor chooses no page.
 */
#include "views/reports/FaxFlow.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Theme.h"
#include "services/net/NetServiceRespondVerifier.h"
#include "services/parsers/reports/ReportParsers.h"
#include "views/core/Notices.h"

namespace {

QWidget* buttonPair(Button* first, Button* second)
{
    return grid(2, {first, second})->gap(dp(Theme::SPACE_S));
}

} // namespace

FaxFlow::FaxFlow(std::function<Document()> document)
    : Box(Flow::Stack), _document(std::move(document)),
      _faxNumberTextInput(new TextInput("Fax number")),
      _recNameTextInput(new TextInput("Recipient name (optional)")),
      _missingNumber(new Label("Enter a fax number.", Label::Error, Overflow::Wrap)),
      _faxErrorLabel(Notices::message("faxErrorLabel")),
      _confirmation(Notices::message("faxConfirmationLabel"))
{
    const auto leave = [this] { stepReached(Left); };
    // Calls faxReport and not submit, so the number is not checked again and no new order is taken
    // from the form.
    Button* retry = (new Button("Retry", Skins::primary))->onClick([this] { faxReport(); });
    _faxForm = makeForm();
    _faxErrorGroup = Notices::page(Notices::failure(
        _faxErrorLabel, buttonPair((new Button("Cancel"))->onClick(leave), retry)));
    _faxCompleteGroup = Notices::page(
        Notices::success(_confirmation, (new Button("Ok", Skins::primary))->onClick(leave)));
    add({_faxForm, _faxErrorGroup, _faxCompleteGroup});

    _loader.setHandlers([this](const QString& answer) { onFaxComplete(answer); },
                        [this](const QString& reason) { onFaxError(reason); });
}

QWidget* FaxFlow::makeForm()
{
    _faxNumberTextInput->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    // Typing anything clears the mark; the number is next checked on sending.
    _faxNumberTextInput->onChange([this](const QString&) { markNumber(false); });
    _recNameTextInput->onEnter([this] { submit(); });
    Button* cancel = (new Button("Cancel"))->onClick([this] { stepReached(Left); });
    Button* send = (new Button("Send", Skins::primary))->onClick([this] { submit(); });
    Box* form = column({new Label("Fax this report", Label::Title), _faxNumberTextInput,
                        _missingNumber, _recNameTextInput, buttonPair(cancel, send)});
    return new Scroller(Notices::page(form->gap(dp(Theme::SPACE_M))->named("faxForm")));
}

QString FaxFlow::recipientFaxNumber() const
{
    return _faxNumberTextInput->text();
}

void FaxFlow::setRecipientFaxNumber(const QString& number)
{
    _faxNumberTextInput->setText(number);
}

QString FaxFlow::recipientName() const
{
    return _recNameTextInput->text();
}

void FaxFlow::setRecipientName(const QString& name)
{
    _recNameTextInput->setText(name);
}

void FaxFlow::begin()
{
    setRecipientFaxNumber({});
    setRecipientName({});
    markNumber(false);
    enter(Form, _faxForm);
}

void FaxFlow::markNumber(bool missing)
{
    _faxNumberTextInput->setInvalid(missing);
    _missingNumber->setVisible(missing);
}

void FaxFlow::submit()
{
    // Blanks alone count as no number, so three spaces raise the mark. The trimming is for this
    // test only; the order takes the text as typed.
    if (requiresNumber && recipientFaxNumber().trimmed().isEmpty())
        return markNumber(true);
    // The report is asked for here, at the moment of sending, and not when the form opened.
    _order = {_document(), recipientFaxNumber(), recipientName()};
    faxReport();
}

void FaxFlow::faxReport()
{
    // Ends a request still under way before the new one is put together.
    _loader.close();
    _loader.registerVariable("accessionNumber", _order.document.accessionNumber);
    _loader.registerVariable("rfax", _order.number);
    _loader.registerVariable("type", QString(_order.document.isPathology ? "lab" : "default"));
    if (!_order.name.isEmpty())
        _loader.registerVariable("rname", _order.name);
    _loader.load(_address);
    stepReached(Sending);
}

void FaxFlow::onFaxComplete(const QString& text)
{
    // An answer that arrived can still carry errors; those take the same path as a failed
    // transfer.
    const XmlAnswer answer(text, FaxReportParser::getErrors);
    if (answer.failed())
        return onFaxError(answer.error);
    _confirmation->setText(FaxReportParser::getSuccessMessage(answer.root));
    enter(Sent, _faxCompleteGroup);
}

void FaxFlow::onFaxError(const QString& text)
{
    _faxErrorLabel->setText(text);
    enter(Failed, _faxErrorGroup);
}

void FaxFlow::enter(Step step, QWidget* page)
{
    // The page is in place before the holder hears of the step, so what it reveals is the right
    // one. Sending and Left have no page here and are announced directly.
    showOnly(page);
    stepReached(step);
}

/*
 * Drives registration as a state machine: fetch the form, let it be filled in, submit it and read
 * the verdict. Both requests share one path, in which a reader stores the answer and moves the
 * state on, or returns false to have it treated as a failure. The state also guards the calls, so
 * neither request can start while the other runs.
 */
#include "core/model/forms/RegisterProxy.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/core/AccessesModelProxy.h"
#include "core/notifications/RegisterNotification.h"
#include "platform/device/Storage.h"
#include "services/parsers/forms/RegisterParsers.h"

using namespace RegisterState;

namespace {

constexpr Word MARKER_KEY{"alreadyRegistered"};
constexpr Word MARKER{"Yes"};
constexpr Word INACCESSIBLE{
    "Sorry, for some reason the server is currently inaccessible. Please try again."};

} // namespace

RegisterProxy::RegisterProxy() : Proxy(NAME)
{
    // The marker is written when a registration is accepted, and finding it here rules out both
    // requests from the start.
    if (KeyValueStore(DATA_STORAGE).value(MARKER_KEY) == MARKER)
        setState(STATE_ALREADY_EXIST, "You already have an account.");
}

void RegisterProxy::getFormInfo()
{
    // Still allowed from STATE_INFO_ERROR, which makes a retry possible, and from STATE_FORM,
    // where a new answer replaces the fields.
    if (_state == STATE_ALREADY_EXIST || _state == STATE_INFO_REQUEST ||
        _state == STATE_SUBMIT_REQUEST)
        return;
    setState(STATE_INFO_REQUEST, INFO_CONNECTING);
    request(app().getAccessesProxy()->registerFormInfoAddress(), STATE_INFO_ERROR,
            &RegisterProxy::readForm);
}

void RegisterProxy::submitData()
{
    if (_state != STATE_FORM)
        return;
    setState(STATE_SUBMIT_REQUEST, INFO_CONNECTING);
    // The server expects the values, the password among them, in the query of a GET.
    for (const RegisterFormItemPtr& item : _items)
        _loader.registerVariable(item->name, item->value);
    request(app().getAccessesProxy()->registerSubmitInfoAddress(), STATE_FORM,
            &RegisterProxy::readVerdict);
}

void RegisterProxy::request(const QString& address, Word stateOnFailure,
                            bool (RegisterProxy::*read)(const Xml&))
{
    // Shared by a failed load, text that doesn't parse and an answer the reader rejects. A failed
    // submission returns to STATE_FORM, so the entered values stay and can be sent again.
    const auto fail = [this, stateOnFailure](const QString&) {
        setState(stateOnFailure, INACCESSIBLE);
    };
    _loader.setHandlers(
        [this, read, fail](const QString& text) {
            if (const auto answer = Xml::parse(text); !answer || !(this->*read)(*answer))
                fail({});
        },
        fail);
    _loader.load(address);
}

bool RegisterProxy::readForm(const Xml& answer)
{
    // An empty or plain text would leave a form without fields, and no way to ask again.
    if (answer.name().isEmpty())
        return false;
    // Replaced before the state changes, so listeners told of STATE_FORM find the new fields.
    _items = RegisterInformationParser::parse(answer);
    setState(STATE_FORM, {});
    return true;
}

bool RegisterProxy::readVerdict(const Xml& answer)
{
    using namespace RegisterSubmitInformationRarser;
    // The answer may hold several verdicts. A refusal or field errors outweigh an acceptance, and
    // a refusal's text is kept when field errors come with it. With none of the three, the result
    // is false and request reports a failure.
    const auto refusal = getRegisterError(answer);
    const auto fieldErrors = getFormErrorsList(answer);
    const auto acceptance = getRegisterSuccess(answer);
    if (refusal)
        setState(STATE_FORM, *refusal);
    if (fieldErrors) {
        for (const FormError& error : *fieldErrors) {
            for (const RegisterFormItemPtr& item : _items) {
                if (item->name == error.name) {
                    item->error = true;
                    item->errorString = error.errorString;
                }
            }
        }
        sendNotification(RegisterNotification::FORM_DATA_UPDATED);
        if (!refusal)
            setState(STATE_FORM, {});
    } else if (acceptance && !refusal) {
        KeyValueStore(DATA_STORAGE).setValue(MARKER_KEY, MARKER);
        setState(STATE_ALREADY_EXIST, *acceptance);
    }
    return refusal || fieldErrors || acceptance;
}

// Notifies even if the state is unchanged, since a refusal may follow another with a new text. The
// notification carries only the state, so _info must be set first.
void RegisterProxy::setState(Word state, const QString& info)
{
    _state = state;
    _info = info;
    sendNotification(RegisterNotification::STATE_CHANGED, _state);
}

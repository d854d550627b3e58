/*
 * Runs two operations, loading the form and submitting it, over one loader and one status. Each
 * closes the loader, sets LOADING under its own operation name and then calls request, whose
 * handlers turn the answer into COMPLETE or ERROR. The status must be set before request, which
 * takes the operation from _lastOperation.
 */
#include "core/model/forms/OrderExamProxy.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/core/AccessesModelProxy.h"
#include "core/notifications/OrderExamNotification.h"
#include "services/net/NetServiceRespondVerifier.h"
#include "services/parsers/forms/OrderExamParsers.h"

using namespace OrderExamOperationType;
using namespace OrderExamFormDataParser;

void OrderExamProxy::loadOrderExam()
{
    _loader.close();
    setSource({});
    setStatus({Status::LOADING, "loading"}, LOAD_OE_DATA);
    request(app().getAccessesProxy()->orderExamSourceDataAddress(), URLRequestMethod::GET,
            getOEFormErrors, [this](const Xml& answer) {
                setSource(answer.child("form"));
                return "complete";
            });
}

void OrderExamProxy::submitOrderExamAsJSON(const QString& json, bool repeat)
{
    // A repeat ignores `json` and relies on the text kept from the submission before.
    if (!repeat)
        _lastSubmitted = json;
    _loader.close();
    setStatus({Status::LOADING, "submitting"}, SUBMIT_DATA);
    _loader.registerVariable("submitted", _lastSubmitted);
    request(app().getAccessesProxy()->orderExamSubmitDataAddress(), URLRequestMethod::POST,
            getOESubmissionErrors, getOESubmissionSuccessMessage);
}

void OrderExamProxy::request(const QString& address, Word method,
                             std::optional<QString> (*getErrors)(const Xml&),
                             std::function<QString(const Xml&)> accept)
{
    _loader.urlRequestMethod = method;
    // accept runs only for an answer without errors, and its text becomes the status description.
    // It may notify listeners before the status is set, so the operation is captured when the
    // request is sent.
    _loader.setHandlers(
        [this, getErrors, accept, operation = _lastOperation](const QString& text) {
            const XmlAnswer answer(text, getErrors);
            setStatus(answer.failed() ? Status{Status::ERROR, answer.error}
                                      : Status{Status::COMPLETE, accept(answer.root)},
                      operation);
        },
        [this](const QString&) {
            setStatus({Status::ERROR, "Error"}, _lastOperation);
        });
    _loader.load(address);
}

void OrderExamProxy::stopOperation()
{
    _loader.close();
    // A finished operation keeps its result; only a running one becomes "Not loaded".
    if (status() == Status::LOADING)
        setStatus({Status::NONE, "Not loaded"}, _lastOperation);
}

void OrderExamProxy::resetSubmitStatus()
{
    if (_lastOperation == SUBMIT_DATA)
        setStatus({Status::COMPLETE, "Complete"}, LOAD_OE_DATA);
}

void OrderExamProxy::clear()
{
    _loader.close();
    _lastSubmitted.clear();
    setSource({});
    if (status() != Status::NONE)
        setStatus({Status::NONE, "Not loaded"}, LOAD_OE_DATA);
    // Needed when the status was NONE already, as after a stopped submission: the operation then
    // goes back without a notification.
    _lastOperation = LOAD_OE_DATA;
}

void OrderExamProxy::setSource(const Xml& source)
{
    // loadOrderExam empties the source first, so loading the same form again still counts as a
    // change.
    if (std::exchange(_source, source) != source)
        sendNotification(OrderExamNotification::UPDATE_FORM_WRAPPER_FROM_SOURCE, source);
}

void OrderExamProxy::setStatus(const Status& status, QString operation)
{
    if (status.isEqual(_status) && operation == _lastOperation)
        return;
    _status = status;
    _lastOperation = operation;
    sendNotification(OrderExamNotification::OE_STATUS_CHANGED, status.status, operation);
}

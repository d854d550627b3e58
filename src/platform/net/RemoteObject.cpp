/*
 * Sends each call as a Flex remoting message in a one-message AMF packet and gives the matching
 * part of the answer to the result or the fault handler. A serial number goes out with the request
 * and picks its reply, so calls may overlap. The broker's id, learned from one answer, travels
 * with the calls that follow. The object holds the subscriptions of its requests, which ties the
 * handlers that use `this` to its lifetime.
 */
#include "platform/net/RemoteObject.h"

#include "platform/net/AmfPacket.h"
#include "platform/net/Http.h"

#include <QUuid>

namespace {

const QString UNREADABLE = "The server's answer could not be read.";

// A failure below the broker comes as a plain status object with a description.
QString faultText(const AmfValue& message)
{
    // The first text that is not empty wins, and the bare code comes last.
    for (const char* name : {"faultString", "description", "faultCode"}) {
        if (QString text = message[name].toString(); !text.isEmpty())
            return text;
    }
    return "The server refused the call.";
}

} // namespace

RemoteObject::RemoteObject(Service service, int idleTimeOut)
    : _service(std::move(service)), _idleTimeOut(idleTimeOut)
{
}

AmfValue RemoteObject::message(const QString& operation, const AmfArray& arguments) const
{
    return AmfValue::object(
        {{"source", _service.source},
         {"operation", operation},
         {"body", arguments},
         {"clientId", nullptr},
         {"destination", _service.destination},
         {"headers", AmfValue::object({{"DSEndpoint", _service.channelId}, {"DSId", _brokerId}})},
         {"messageId", QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()},
         {"timestamp", 0},
         {"timeToLive", 0}},
        "flex.messaging.messages.RemotingMessage");
}

void RemoteObject::call(const QString& operation, const AmfArray& arguments, ResultHandler onResult,
                        FaultHandler onFault)
{
    const QString serial = '/' + QString::number(++_callsMade);
    _calls += Http::send(
        {.address = _service.channelAddress,
         .post = true,
         .contentType = AMF_CONTENT_TYPE,
         .body = writeAmfPacket({{"null", serial, AmfArray{message(operation, arguments)}}}),
         .idleTimeOut = _idleTimeOut},
        {.onComplete =
             [=, this](const QByteArray& bytes) { readAnswer(bytes, serial, onResult, onFault); },
         .onError = [onFault](const HttpError& error) { onFault(error.text); }});
}

void RemoteObject::readAnswer(const QByteArray& bytes, const QString& serial,
                              const ResultHandler& onResult, const FaultHandler& onFault)
{
    // A packet that cannot be read counts as an empty one and ends in the fault below.
    for (const auto& [target, response, message] :
         readAmfPacket(bytes).value_or(std::vector<AmfMessage>())) {
        // The closing slash keeps call 1 from taking the answer to call 12: "/12/onResult" does
        // not start with "/1/".
        if (!target.startsWith(serial + '/'))
            continue;
        const QString className = message.className();
        if (target.endsWith("/onStatus") || className == "flex.messaging.messages.ErrorMessage")
            return onFault(faultText(message));
        // An answer to this call in any other class ends the search and is reported as unreadable.
        if (className != "flex.messaging.messages.AcknowledgeMessage" && className != "DSK")
            break;
        // Stored before the handler runs, since the handler may destroy this object or make the
        // next call.
        if (const QString id = message["headers"]["DSId"].toString(); !id.isEmpty())
            _brokerId = id;
        return onResult(message["body"]);
    }
    onFault(UNREADABLE);
}

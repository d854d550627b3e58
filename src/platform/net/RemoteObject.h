// Calls operations of a destination behind an AMF message broker, over HTTP.
#pragma once

#include "platform/base/Subscription.h"
#include "platform/net/AmfValue.h"

#include <functional>

/// Destroying it, also from a handler, drops the calls under way.
class RemoteObject {
public:
    struct Service {
        QString destination;
        QString source;
        QString channelId;
        QString channelAddress;
    };
    using ResultHandler = std::function<void(const AmfValue& result)>;
    using FaultHandler = std::function<void(const QString& text)>;

    /// A silence of `idleTimeOut` milliseconds is a fault; 0 allows any.
    explicit RemoteObject(Service service, int idleTimeOut = 0);
    RemoteObject(const RemoteObject&) = delete;

    /// Exactly one of the handlers runs, later.
    void call(const QString& operation, const AmfArray& arguments, ResultHandler onResult,
              FaultHandler onFault);

private:
    AmfValue message(const QString& operation, const AmfArray& arguments) const;
    void readAnswer(const QByteArray& bytes, const QString& serial, const ResultHandler& onResult,
                    const FaultHandler& onFault);

    Service _service;
    int _idleTimeOut;
    int _callsMade = 0;
    QString _brokerId = "nil"; // until the broker has given one
    Subscriptions _calls;
};

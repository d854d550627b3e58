#pragma once

#include "platform/base/Word.h"
#include "platform/bus/Notifier.h"

/// A named model object. It holds state, talks to the server and sends notifications, but does not
/// listen to any.
class Proxy : public Notifier {
public:
    explicit Proxy(QString name) : _name(std::move(name)) {}

    const QString& proxyName() const { return _name; }

protected:
    friend class Facade;
    virtual void onRegister() {}
    virtual void onRemove() {}

private:
    QString _name;
};

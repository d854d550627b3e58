// One loopback port of the stand-in. The only place that knows the HTTP library.
#pragma once

#include "Router.h"

#include <memory>

namespace standin {

class Certificate;

/// A reply on its way out. `send` gets a function that writes bytes and says whether the client is
/// still there; returning false breaks the connection instead of ending the answer.
struct Transmission {
    using Write = std::function<bool(const QByteArray&)>;

    int status = 200;
    QByteArray contentType;
    QMap<QByteArray, QByteArray> headers;
    std::function<bool(const Write&)> send;
};

class Listener {
public:
    using Responder = std::function<Transmission(const Request&)>;

    /// Speaks TLS when given a certificate. `respond` runs on one thread per connection.
    Listener(const Certificate* certificate, Responder respond);
    ~Listener();

    int port() const;

private:
    struct Private;
    std::unique_ptr<Private> _private;
};

} // namespace standin

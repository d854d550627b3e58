// HTTP and HTTPS on the event thread, with one cookie store in memory for the whole run and any
// number of requests at once.
#pragma once

#include "platform/base/Subscription.h"

#include <QByteArray>
#include <QString>

#include <functional>

/// Form variables, in the order in which they were first set.
class FormVariables {
public:
    static constexpr char CONTENT_TYPE[] = "application/x-www-form-urlencoded";

    void set(const QString& name, const QString& value);
    QByteArray encoded() const;
    /// The address with the variables added to its query.
    QString appendedTo(const QString& address) const;

private:
    std::vector<std::pair<QString, QString>> _items;
};

struct HttpRequest {
    /// Goes out as given, except that blanks, control characters and all beyond ASCII are escaped.
    QString address;
    bool post = false;
    QByteArray contentType;
    QByteArray body;
    /// The longest silence in milliseconds; 0 allows any.
    int idleTimeOut = 0;
    /// The largest answer that is collected. It does not limit a stream.
    qsizetype maxSize = 128 << 20;
};

struct HttpError {
    enum Kind { Io, Security, TimeOut };

    Kind kind;
    /// Fit for the screen: it never holds the address.
    QString text;
};

/// All are optional. Exactly one of onComplete and onError ends a request that is not cancelled.
struct HttpHandlers {
    /// Makes the answer a stream: pieces arrive here, and onComplete gets no bytes.
    std::function<void(const QByteArray& piece)> onData;
    /// The total is 0 while it is unknown.
    std::function<void(qint64 loaded, qint64 total)> onProgress;
    std::function<void(const QByteArray& body)> onComplete;
    /// Also for a status of 400 or above.
    std::function<void(const HttpError& error)> onError;
};

namespace Http {

inline constexpr char TIME_OUT_TEXT[] = "Error: Request Timeout";

/// No handler runs before this returns. Ending the subscription closes the request, which a
/// handler may do too.
Subscription send(const HttpRequest& request, HttpHandlers handlers);
/// Lets a request run to its end, or to the end of the run, without an owner.
void detach(Subscription request);
/// How many requests are under way.
int activeRequests();

} // namespace Http

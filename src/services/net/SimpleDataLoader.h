// Sends one HTTP request at a time and delivers its answer as text.
#pragma once

#include "platform/base/Timer.h"
#include "platform/base/Word.h"
#include "platform/net/Http.h"

class SimpleDataLoader;

namespace URLRequestMethod {
inline constexpr Word GET{"GET"};
inline constexpr Word POST{"POST"};
} // namespace URLRequestMethod

struct SimpleDataLoaderInfo {
    SimpleDataLoader* parentLoader;
    /// The reason of a failure.
    QString info;
};

/// At most one handler runs for a request, after the loader has become idle. It may load again, or
/// destroy the loader, which closes a running request.
class SimpleDataLoader {
public:
    using Handler = std::function<void(const SimpleDataLoaderInfo&)>;
    static constexpr int REQUEST_TIME_OUT = 60000;

    Handler onCompleteHandler;
    Handler onErrorHandler;
    Handler onSecurityErrorHandler;
    /// While unset, a time-out goes to onErrorHandler.
    Handler onTimeOutHandler;
    QString urlRequestMethod = URLRequestMethod::GET;

    /// Tags for the caller's own use.
    QString nodeID;
    QString serieID;
    QString type;

    /// The usual wiring: one handler for the answer's text and one for the reason of any failure.
    void setHandlers(std::function<void(const QString& answer)> onAnswer,
                     std::function<void(const QString& reason)> onFailure);

    /// Adds or replaces a variable of the next request. Register only while the loader is idle:
    /// the end of a request forgets all variables.
    void registerVariable(const QString& name, const QString& value);
    void registerVariable(const QString& name, double value);
    void registerVariable(const QString& name, std::same_as<bool> auto value)
    {
        registerVariable(name, QString(value ? "true" : "false"));
    }

    /// Closes a running request first.
    void load(const QString& address);
    /// Ends a running request without calling back.
    void close();
    /// The same, but the request itself runs on unheard.
    void abandon();

    bool isLoading() const { return _loading; }
    /// The last answer that completed.
    const QString& data() const { return _data; }

    /// Milliseconds from the start of a request; 0 is no limit.
    int requestTimeOut() const { return _timeOut; }
    void setRequestTimeOut(int milliseconds) { _timeOut = std::max(milliseconds, 0); }

private:
    void end();
    void finish(Handler handler, const QString& info);
    void onError(const HttpError& error);
    void onTimeOut();

    FormVariables _variables;
    QString _data;
    int _timeOut = REQUEST_TIME_OUT;
    bool _loading = false;
    Subscription _request;
    Timer _timer;
    Lifetime _listening;
};

/*
 * Sends one request at a time with the registered variables and reports its outcome through
 * exactly one of the handlers. Completion, error and time-out all pass through `finish()`, which
 * resets the loader with `end()` before it calls out. The answer's text outlives that reset,
 * because handlers read it from the loader.
 */
#include "services/net/SimpleDataLoader.h"

#include "platform/base/Convert.h"

void SimpleDataLoader::setHandlers(std::function<void(const QString&)> onAnswer,
                                   std::function<void(const QString&)> onFailure)
{
    onCompleteHandler = [onAnswer](const SimpleDataLoaderInfo& info) {
        // A copy, since the handler may destroy the loader.
        if (onAnswer)
            onAnswer(QString(info.parentLoader->data()));
    };
    // Security errors share the failure callback, and clearing the time-out handler below sends
    // time-outs there too.
    onErrorHandler = onSecurityErrorHandler = [onFailure](const SimpleDataLoaderInfo& info) {
        if (onFailure)
            onFailure(info.info);
    };
    onTimeOutHandler = nullptr;
}

void SimpleDataLoader::registerVariable(const QString& name, const QString& value)
{
    _variables.set(name, value);
}

void SimpleDataLoader::registerVariable(const QString& name, double value)
{
    _variables.set(name, numberToText(value));
}

void SimpleDataLoader::load(const QString& address)
{
    // Ending a running load also clears the variables, so those for the next request must be
    // registered after the previous one has ended.
    close();
    const bool post = urlRequestMethod == URLRequestMethod::POST;
    // POST carries the variables in the body, GET in the address.
    const HttpRequest request{.address = post ? address : _variables.appendedTo(address),
                              .post = post,
                              .contentType = FormVariables::CONTENT_TYPE,
                              .body = post ? _variables.encoded() : QByteArray(),
                              .idleTimeOut = _timeOut};
    // Tied to this load: `end()` renews `_listening`, after which late callbacks of the old
    // request do nothing.
    const auto listening = _listening.watch();
    HttpHandlers handlers;
    handlers.onComplete = [this, listening](const QByteArray& body) {
        if (!listening)
            return;
        // Drops the three bytes of a UTF-8 byte order mark, which would otherwise start the text.
        _data = QString::fromUtf8(body.startsWith("\xEF\xBB\xBF") ? body.mid(3) : body);
        finish(onCompleteHandler, {});
    };
    handlers.onError = [this, listening](const HttpError& error) {
        if (listening)
            onError(error);
    };
    _request = Http::send(request, std::move(handlers));
    _loading = true;
    // Zero or less sets no timer.
    if (_timeOut > 0)
        _timer.start(_timeOut, [this] { onTimeOut(); });
}

void SimpleDataLoader::close()
{
    if (_loading)
        end();
}

// Detaches before closing, since `end()` would otherwise cancel the request.
void SimpleDataLoader::abandon()
{
    Http::detach(std::move(_request));
    close();
}

void SimpleDataLoader::end()
{
    _timer.stop();
    _loading = false;
    _variables = {};
    _listening.renew();
    _request.cancel();
}

// Takes a copy of the handler, which may replace itself or destroy the loader.
void SimpleDataLoader::finish(Handler handler, const QString& info)
{
    // Comes before the handler, so that the handler can start a new load without this one's
    // cleanup ending it.
    end();
    if (handler)
        handler({this, info});
}

void SimpleDataLoader::onError(const HttpError& error)
{
    if (error.kind == HttpError::TimeOut)
        onTimeOut();
    else
        finish(error.kind == HttpError::Security ? onSecurityErrorHandler : onErrorHandler,
               error.text);
}

// Reached from the loader's timer or from a time-out that the request reports itself.
void SimpleDataLoader::onTimeOut()
{
    abandon();
    finish(onTimeOutHandler ? onTimeOutHandler : onErrorHandler, Http::TIME_OUT_TEXT);
}

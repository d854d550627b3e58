/*
 * Passes the events of one HTTP request on to the loader's handlers, decoding the body on
 * completion and sending security failures to a handler of their own.
 */
#include "services/net/SimpleGraphicLoader.h"

#include "platform/net/Http.h"
#include "platform/net/PictureDecoder.h"

namespace {

// Takes a copy of the handler, which may replace itself or destroy the loader.
void report(SimpleGraphicLoader::Handler handler, const SimpleGraphicLoaderInfo& info)
{
    if (handler)
        handler(info);
}

} // namespace

void SimpleGraphicLoader::load(const QString& address)
{
    HttpHandlers handlers;
    handlers.onProgress = [this](qint64 loaded, qint64 total) {
        report(onProgressHandler, {this, {}, double(loaded), double(total)});
    };
    handlers.onComplete = [this](const QByteArray& body) {
        // The picture is stored before the handler runs, which can then read it through
        // graphicData(). A body that is no picture still arrives as complete, with a null picture.
        _picture = decodePicture(body);
        report(onCompleteHandler, {this});
    };
    handlers.onError = [this](const HttpError& error) {
        report(error.kind == HttpError::Security ? onSecurityErrorHandler : onIOErrorHandler,
               {this, error.text});
    };
    _request = Http::send({.address = address, .idleTimeOut = idleTimeOut}, std::move(handlers));
}

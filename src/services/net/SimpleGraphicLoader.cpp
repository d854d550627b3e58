#include "services/net/SimpleGraphicLoader.h"

#include "platform/net/Http.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// Takes a copy of the handler, which may replace itself or destroy the loader.
void report(SimpleGraphicLoader::Handler handler, const SimpleGraphicLoaderInfo& info)
{
    if (handler)
        handler(info);
}

// Only raster formats: a vector picture could name files for the decoder to open.
QImage decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (format == "jpeg" || format == "png" || format == "gif")
        return QImage::fromData(bytes, format.constData());
    return {};
}

} // namespace

void SimpleGraphicLoader::load(const QString& address)
{
    HttpHandlers handlers;
    handlers.onProgress = [this](qint64 loaded, qint64 total) {
        report(onProgressHandler, {this, {}, double(loaded), double(total)});
    };
    handlers.onComplete = [this](const QByteArray& body) {
        _picture = decode(body);
        report(onCompleteHandler, {this});
    };
    handlers.onError = [this](const HttpError& error) {
        report(error.kind == HttpError::Security ? onSecurityErrorHandler : onIOErrorHandler,
               {this, error.text});
    };
    _request = Http::send({.address = address, .idleTimeOut = idleTimeOut}, std::move(handlers));
}

// Fetches one picture at a time and decodes it.
#pragma once

#include "platform/base/Subscription.h"

#include <QImage>

#include <functional>

class SimpleGraphicLoader;

struct SimpleGraphicLoaderInfo {
    SimpleGraphicLoader* parentLoader;
    /// The reason of a failure.
    QString info;
    double loadedBytes = 0;
    double totalBytes = 0;
};

/// A handler may load again, or destroy the loader, which closes a running request.
class SimpleGraphicLoader {
public:
    using Handler = std::function<void(const SimpleGraphicLoaderInfo&)>;

    Handler onCompleteHandler;
    Handler onIOErrorHandler;
    Handler onSecurityErrorHandler;
    Handler onProgressHandler;
    /// A silence this long, in milliseconds, is an I/O error, so that no queue waits for good.
    int idleTimeOut = 60000;

    /// Tags for the caller's own use.
    QString nodeID;
    QString seriesID;
    QString imageID;
    QString type;

    SimpleGraphicLoader() = default;
    SimpleGraphicLoader(const SimpleGraphicLoader&) = delete;

    /// Closes a running request first.
    void load(const QString& address);
    /// Ends a running request without calling back.
    void close() { _request.cancel(); }

    /// The picture of the last answer; null when that was not a picture.
    const QImage& graphicData() const { return _picture; }

private:
    Subscription _request;
    QImage _picture;
};

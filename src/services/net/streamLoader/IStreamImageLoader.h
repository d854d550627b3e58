// The contract of a reader of a series' image stream.
#pragma once

#include "records/library/LibraryFwd.h"

#include <QString>

#include <functional>
#include <optional>

/// A hook for debugging. Nothing is printed unless it is both set and allowed.
class IPrinter {
public:
    virtual ~IPrinter() = default;

    std::function<void(const QString&)> printFunction;
    bool printAllowed = false;
};

class IStreamImageLoader;

struct StreamImageLoaderInfo {
    IStreamImageLoader* parentLoader;
    QString info = {}; ///< The reason of a failure.
    ImagePtr imageInfo = {};
};

/// Each image is handed on as soon as it is complete; then comes one of `onComplete` and `onError`.
/// A handler may close, restart or destroy the reader.
class IStreamImageLoader : public IPrinter {
public:
    using Handler = std::function<void(const StreamImageLoaderInfo&)>;

    /// Stops a running stream first.
    virtual void load(const QString& address) = 0;
    /// Stops without calling back.
    virtual void close() = 0;
    virtual bool isLoading() const = 0;

    /// Tags for the owner's use.
    QString studyID;
    QString seriesID;

    Handler onImageBinaryDataReceived;
    Handler onComplete;
    Handler onError;
    /// For a reader that decodes its pictures, which `StreamLoader` does not.
    Handler onImageLoaded;
    std::optional<StreamImageLoaderInfo> lastData;
};

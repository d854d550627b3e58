// Has the server render a series' loaded images at the panel's window, one at a time and the shown
// image first.
#pragma once

#include "records/Fwd.h"
#include "records/display/ToolValues.h"

#include <cstdint>
#include <optional>

class AmfValue;
class RemoteObject;

/// Where the re-rendering service is.
struct AMFOptions {
    QString source;
    QString destination;
    QString endpoint;
    QString amfChannelId;
    QString amfChannelURI;
};

/// The windows whose re-renderings stay stored on the images.
class SaveImageOptions {
public:
    explicit SaveImageOptions(std::vector<WLVO> windows = {}) : _windows(std::move(windows)) {}

    int length() const { return int(_windows.size()); }
    WLVO getWindowLevelAt(int index) const { return _windows.at(index); }
    bool hasWindowLevel(const WLVO& window) const;

private:
    std::vector<WLVO> _windows;
};

struct CacherOptions {
    AMFOptions amfOptions;
    SaveImageOptions saveImageOptions;
};

/// While it works, the series' `isCached` is set, and cine play waits.
class Cacher {
public:
    Cacher(CacherOptions options, SeriesPtr series);
    ~Cacher();

    const QString& identifier() const;
    const SeriesPtr& boundedSeries() const { return _series; }

    void updatePlaying(bool playing) { _isPlaying = playing; }
    void updateSelectedImage(const ImagePtr& image);
    /// With `useDefault`, every image goes back to the picture it was streamed with.
    void updateWL(const WLVO& window, bool useDefault);
    /// The series has gained a loaded image.
    void updateImageList();
    void stop();
    void clear() { stop(); }

private:
    WLVO targetOf(const ImageInfo& image) const;
    bool needsRendering(const ImagePtr& image) const;
    void buildQueue();
    bool joinArrivals();
    bool isCurrent() const;
    void step();
    bool work(bool head);
    void request(const ImagePtr& image);
    void takeAnswer(const ImagePtr& image, const AmfValue& answer);
    void takeFailure();
    void setUpdating(bool updating);
    void mark(const ImagePtr& image);
    void markWaiting();
    void clearMarks();
    void countRendered();
    bool hasGivenUp() const;

    CacherOptions _options;
    SeriesPtr _series;
    WLVO _window;
    bool _useDefault = true;
    // The queue runs from the shown image, at `_start`, to the end of `_images` and round to just
    // before it. `_images` holds the loaded images as they were when the queue was built, and those
    // that came at the end since, so an arriving image joins the queue without a rebuild.
    std::vector<ImagePtr> _images;
    std::size_t _start = 0;
    std::optional<std::uint64_t> _seen; ///< The revision of the loaded list that `_images` holds.
    // No image of the queue before these needs rendering, while the loaded list is as `_images`.
    std::size_t _headDone = 0; ///< From `_start` on.
    std::size_t _tailDone = 0; ///< From the first image on, up to `_start`.
    std::vector<ImagePtr> _marked;
    bool _marksSet = false; ///< Every queued image that waits has its mark.
    ImagePtr _selectedImage;
    bool _isUpdating = false;
    bool _isPlaying = false;
    int _failuresInARow = 0;
    std::unique_ptr<RemoteObject> _remote;
};

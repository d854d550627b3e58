// Has the server render a series' loaded images at the panel's window, one at a time and the shown
// image first.
#pragma once

#include "records/Fwd.h"
#include "records/display/ToolValues.h"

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
    void step();
    void request(const ImagePtr& image);
    void takeAnswer(const ImagePtr& image, const AmfValue& answer);
    void takeFailure();
    void setUpdating(bool updating);
    void clearMarks();
    void countRendered();
    bool hasGivenUp() const;

    CacherOptions _options;
    SeriesPtr _series;
    WLVO _window;
    bool _useDefault = true;
    std::vector<ImagePtr> _queue;
    ImagePtr _selectedImage;
    bool _isUpdating = false;
    bool _isPlaying = false;
    int _failuresInARow = 0;
    std::unique_ptr<RemoteObject> _remote;
};

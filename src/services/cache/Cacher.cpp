#include "services/cache/Cacher.h"

#include "platform/base/Convert.h"
#include "platform/net/PictureDecoder.h"
#include "platform/net/RemoteObject.h"
#include "records/library/ImageInfo.h"
#include "records/library/SeriesInfo.h"

#include <algorithm>

namespace {

constexpr int SILENCE_LIMIT_MS = 60'000;
constexpr int MOST_FAILURES_IN_A_ROW = 3;

/// The call sends width then centre, but the answer holds centre then width.
enum AnswerElement { Picture = 0, ImageId = 2, Center = 3, Width = 4 };

QString asText(const AmfValue& value)
{
    return value.type() == AmfValue::Type::Number ? numberToText(value.toNumber())
                                                  : value.toString();
}

double asNumber(const AmfValue& value)
{
    return value.type() == AmfValue::Type::String ? textToNumber(value.toString())
                                                  : value.toNumber();
}

} // namespace

bool SaveImageOptions::hasWindowLevel(const WLVO& window) const
{
    return std::ranges::find(_windows, window) != _windows.end();
}

Cacher::Cacher(CacherOptions options, SeriesPtr series)
    : _options(std::move(options)), _series(std::move(series))
{
    _series->cached = 0;
}

Cacher::~Cacher()
{
    stop();
}

const QString& Cacher::identifier() const
{
    return _series->id;
}

void Cacher::updateSelectedImage(const ImagePtr& image)
{
    _selectedImage = image;
    if (!needsRendering(image) || (_isPlaying && (_isUpdating || hasGivenUp())))
        return;
    _failuresInARow = 0;
    buildQueue();
    step();
}

void Cacher::updateWL(const WLVO& window, bool useDefault)
{
    if (window == _window && useDefault == _useDefault)
        return;
    _window = window;
    _useDefault = useDefault;
    _failuresInARow = 0;
    stop();
    if (useDefault) {
        for (const ImagePtr& image : _series->loadedImagesInfoList->items())
            image->resetImageToDefault();
        return;
    }
    buildQueue();
    step();
}

void Cacher::updateImageList()
{
    buildQueue();
    if (!_isUpdating && !hasGivenUp())
        step();
}

void Cacher::stop()
{
    _remote.reset();
    setUpdating(false);
    clearMarks();
}

WLVO Cacher::targetOf(const ImageInfo& image) const
{
    return _useDefault ? WLVO{image.defaultWindowWidth, image.defaultWindowCenter} : _window;
}

bool Cacher::needsRendering(const ImagePtr& image) const
{
    if (!image)
        return false;
    // A target that is no number could never be reached.
    const WLVO target = targetOf(*image);
    return std::isfinite(target.windowWidth) && std::isfinite(target.windowCenter) &&
           target != WLVO{image->currentWindowWidth, image->currentWindowCenter};
}

void Cacher::buildQueue()
{
    std::vector<ImagePtr> images = _series->loadedImagesInfoList->items();
    const auto shown = std::ranges::find_if(images, [this](const ImagePtr& image) {
        return _selectedImage && image->id.get() == _selectedImage->id.get();
    });
    if (shown == images.end())
        return;
    std::ranges::rotate(images, shown);

    clearMarks();
    _queue = std::move(images);
    for (const ImagePtr& image : _queue)
        image->wlUpdating = needsRendering(image);
    _series->cacheSize = int(_queue.size());
}

void Cacher::step()
{
    _remote.reset();
    if (!(_window.windowWidth >= 1))
        return;
    setUpdating(true);
    for (const ImagePtr& image : std::vector(_queue)) {
        if (!needsRendering(image))
            continue;
        const auto [width, center] = targetOf(*image);
        if (const QByteArray stored = image->getCachedImage(width, center); !stored.isEmpty()) {
            image->updateImage(stored, width, center);
        } else if (!_useDefault && !image->defaultImage().isEmpty()) {
            countRendered();
            request(image);
            return;
        }
    }
    countRendered();
    setUpdating(false);
}

void Cacher::request(const ImagePtr& image)
{
    image->updatingForWindowWidth = _window.windowWidth;
    image->updatingForWindowCenter = _window.windowCenter;
    const AMFOptions& amf = _options.amfOptions;
    _remote = std::make_unique<RemoteObject>(
        RemoteObject::Service{amf.destination, amf.source, amf.amfChannelId, amf.amfChannelURI},
        SILENCE_LIMIT_MS);
    _remote->call(
        "processImage", {image->id.get(), image->type, _window.windowWidth, _window.windowCenter},
        [this, image](const AmfValue& answer) { takeAnswer(image, answer); },
        [this](const QString&) { takeFailure(); });
}

void Cacher::takeAnswer(const ImagePtr& image, const AmfValue& answer)
{
    const QByteArray picture = answer[Picture].toBytes();
    const WLVO rendered{asNumber(answer[Width]), asNumber(answer[Center])};
    if (asText(answer[ImageId]) != image->id.get() || rendered != _window || !isPicture(picture)) {
        takeFailure();
        return;
    }
    _failuresInARow = 0;
    // The library may have freed the image's pictures meanwhile.
    if (!image->defaultImage().isEmpty()) {
        image->updateImage(picture, rendered.windowWidth, rendered.windowCenter,
                           _options.saveImageOptions.hasWindowLevel(rendered));
    }
    image->wlUpdating = false;
    step();
}

void Cacher::takeFailure()
{
    ++_failuresInARow;
    if (hasGivenUp())
        stop();
    else
        step();
}

void Cacher::setUpdating(bool updating)
{
    if (std::exchange(_isUpdating, updating) == updating)
        return;
    _series->isCached = updating;
    clearMarks();
}

void Cacher::clearMarks()
{
    for (const ImagePtr& image : _queue)
        image->wlUpdating = false;
}

void Cacher::countRendered()
{
    _series->cached = int(std::ranges::count_if(
        _queue, [this](const auto& image) { return !needsRendering(image); }));
}

bool Cacher::hasGivenUp() const
{
    return _failuresInARow >= MOST_FAILURES_IN_A_ROW;
}

/*
 * Re-renders the loaded images of a series for a chosen window width and centre, with one remote
 * request at a time. The queue runs from the selected image to the end, then from the first image
 * up to the selected one. A change of selection, window or list leads to step, which uses stored
 * pictures where it can and otherwise sends a request; the answer or failure leads back to step
 * until nothing is left to ask for. Repeated failures stop the work, and a new window or selection
 * can start it again.
 */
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

// Ids and numbers are accepted either as numbers or as text, and brought to one form before they
// are compared.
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
    // Besides dropping the request, this takes back the marks and the busy flag, which the images
    // and the series would otherwise keep.
    stop();
}

const QString& Cacher::identifier() const
{
    return _series->id;
}

void Cacher::updateSelectedImage(const ImagePtr& image)
{
    _selectedImage = image;
    // During play, a new selection neither rebuilds a queue that is being worked nor revives one
    // that has given up.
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
    // Every image has another target now.
    _headDone = _start;
    _tailDone = 0;
    // Going back to the defaults resets the images at once, and needs neither a queue nor a
    // request.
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
    // Images added at the end of the list extend the queue and leave the cursors alone; any other
    // change calls for a rebuild.
    if (!joinArrivals())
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
    const Collection<ImagePtr>& loaded = *_series->loadedImagesInfoList;
    std::vector<ImagePtr> images = loaded.items();
    const auto shown = std::ranges::find_if(images, [this](const ImagePtr& image) {
        return _selectedImage && image->id.get() == _selectedImage->id.get();
    });
    // While the selected image is not in the loaded list, the old queue stays as it is.
    if (shown == images.end())
        return;

    clearMarks();
    // With five images and the third selected, _start is 2: the head covers places 2 to 4 and the
    // tail 0 and 1.
    _start = std::size_t(shown - images.begin());
    _images = std::move(images);
    _seen = loaded.revision();
    _headDone = _start;
    _tailDone = 0;
    markWaiting();
    _series->cacheSize = int(_images.size());
}

/// Takes the images that have come at the end of the loaded list into the queue, where a rebuild
/// would put them: after the others from the shown image on, before the round to the first image.
bool Cacher::joinArrivals()
{
    const Collection<ImagePtr>& loaded = *_series->loadedImagesInfoList;
    // The cursors are places in _images, so they stay valid only if the earlier entries have not
    // moved and the selected image is still the one at _start.
    if (!_seen || !loaded.onlyAppendedSince(*_seen) || !_selectedImage ||
        _start >= _images.size() || _images[_start]->id.get() != _selectedImage->id.get())
        return false;
    // Has to come before the arrivals are added, or they would be marked twice.
    if (!_marksSet)
        markWaiting();
    for (auto index = int(_images.size()); index < loaded.size(); ++index) {
        _images.push_back(loaded.at(index));
        mark(_images.back());
    }
    _seen = loaded.revision();
    _series->cacheSize = int(_images.size());
    return true;
}

bool Cacher::isCurrent() const
{
    return _seen && *_seen == _series->loadedImagesInfoList->revision();
}

void Cacher::step()
{
    _remote.reset();
    // Written as a negation so that a width that is NaN is turned away too.
    if (!(_window.windowWidth >= 1))
        return;
    setUpdating(true);
    // The pictures may have changed with the list.
    if (!isCurrent()) {
        _headDone = _start;
        _tailDone = 0;
    }
    if (work(true) || work(false))
        return;
    countRendered();
    setUpdating(false);
}

/// Works the queue from the shown image to the end (`head`), or from the first image to just before
/// the shown one, and says whether a request went out.
bool Cacher::work(bool head)
{
    std::size_t& done = head ? _headDone : _tailDone;
    // The cursor passes only an unbroken run of finished images. If place 2 has to wait and place
    // 3 is finished, it stays at 2, and the next step looks there again.
    bool passing = true;
    for (std::size_t index = done; index < (head ? _images.size() : _start); ++index) {
        const ImagePtr image = _images[index];
        if (needsRendering(image)) {
            const auto [width, center] = targetOf(*image);
            if (const QByteArray stored = image->getCachedImage(width, center); !stored.isEmpty()) {
                image->updateImage(stored, width, center);
                image->wlUpdating = false;
            } else if (!_useDefault && !image->defaultImage().isEmpty()) {
                // Only an image that still holds its default picture gets here, as takeAnswer
                // would not store a picture for any other.
                countRendered();
                request(image);
                return true;
            } else {
                // It stays in the way: it may still be asked for.
                passing = false;
            }
        }
        if (passing)
            done = index + 1;
    }
    return false;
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
    // An answer counts only if it names this image, was rendered for the window that is current
    // now and holds a picture.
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
    // The first two failures in a row lead back to step, which can ask for the same image again as
    // it still waits; the third stops the work.
    ++_failuresInARow;
    if (hasGivenUp())
        stop();
    else
        step();
}

void Cacher::setUpdating(bool updating)
{
    // Returning early keeps the marks through the many steps of one run; they are cleared only
    // when the state changes.
    if (std::exchange(_isUpdating, updating) == updating)
        return;
    _series->isCached = updating;
    clearMarks();
}

void Cacher::mark(const ImagePtr& image)
{
    const bool waits = needsRendering(image);
    image->wlUpdating = waits;
    if (waits)
        _marked.push_back(image);
}

/// Marks the queued images that wait, in queue order. Before the cursors none does.
void Cacher::markWaiting()
{
    for (std::size_t index = _headDone; index < _images.size(); ++index)
        mark(_images[index]);
    for (std::size_t index = _tailDone; index < _start; ++index)
        mark(_images[index]);
    _marksSet = true;
}

void Cacher::clearMarks()
{
    // The list is emptied before the walk, so marks added meanwhile cannot disturb the loop.
    for (const ImagePtr& image : std::exchange(_marked, {}))
        image->wlUpdating = false;
    _marksSet = false;
}

void Cacher::countRendered()
{
    const auto waiting = [this](std::size_t from, std::size_t to) {
        return std::count_if(_images.begin() + std::ptrdiff_t(from),
                             _images.begin() + std::ptrdiff_t(to),
                             [this](const ImagePtr& image) { return needsRendering(image); });
    };
    // Places before the cursors count as rendered. With five images, two waiting in the head and
    // one in the tail, the result is 5 - 2 - 1 = 2.
    _series->cached = int(std::ptrdiff_t(_images.size()) - waiting(_headDone, _images.size()) -
                          waiting(_tailDone, _start));
}

bool Cacher::hasGivenUp() const
{
    return _failuresInARow >= MOST_FAILURES_IN_A_ROW;
}

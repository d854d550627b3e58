#include "views/conference/UIVideoAdapter.h"

#include "platform/media/MediaDevices.h"
#include "platform/media/VideoSurface.h"
#include "records/ViewEvent.h"
#include "records/conference/Stream.h"

UIVideoAdapter::UIVideoAdapter() : Box(Flow::Stack), _surface(new VideoSurface)
{
    add(_surface)->passThrough();
}

std::shared_ptr<Stream> UIVideoAdapter::stream() const
{
    return std::dynamic_pointer_cast<Stream>(_source.lock());
}

void UIVideoAdapter::setStream(const std::shared_ptr<Stream>& stream)
{
    setSource(stream);
}

std::shared_ptr<Camera> UIVideoAdapter::camera() const
{
    return std::dynamic_pointer_cast<Camera>(_source.lock());
}

void UIVideoAdapter::setCamera(const std::shared_ptr<Camera>& camera)
{
    setSource(camera);
}

void UIVideoAdapter::reattachStream()
{
    if (const auto current = stream())
        _surface->attach(current);
}

int UIVideoAdapter::videoWidth() const
{
    return _surface->videoWidth();
}

int UIVideoAdapter::videoHeight() const
{
    return _surface->videoHeight();
}

void UIVideoAdapter::setSource(const std::shared_ptr<VideoSource>& source)
{
    // Another source's first frame is news even if it has the size of the last one's.
    if (!source || source != _source.lock())
        _detectedSize = {0, 0};
    _source = source;
    _surface->attach(source);
    if (source)
        _poll.startRepeating(POLL_MS, [this] { onResizer(); });
    else
        _poll.stop();
}

void UIVideoAdapter::onResizer()
{
    const QSize size(videoWidth(), videoHeight());
    if (std::exchange(_detectedSize, size) == size)
        return;
    // Only a remote sender changes its size later.
    if (!size.isEmpty() && camera())
        _poll.stop();
    dispatchEvent(this, ViewEvent::VIDEO_SIZE_CHANGED, size);
}

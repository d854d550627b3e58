#pragma once

#include "platform/base/Timer.h"
#include "platform/ui/Layout.h"

class Camera;
class Stream;
class VideoSource;
class VideoSurface;

/// Shows a received stream or the camera, whole and centred, without keeping either alive. It
/// raises `ViewEvent::VIDEO_SIZE_CHANGED` when it finds that the frames have another size.
class UIVideoAdapter : public Box {
public:
    static constexpr int POLL_MS = 100;

    UIVideoAdapter();

    QString adapterID = "No id";

    // Each setter takes the place of either kind of source. Null clears the picture.
    std::shared_ptr<Stream> stream() const;
    void setStream(const std::shared_ptr<Stream>& stream);
    std::shared_ptr<Camera> camera() const;
    void setCamera(const std::shared_ptr<Camera>& camera);
    void reattachStream();

    /// 0 while unknown.
    int videoWidth() const;
    int videoHeight() const;
    VideoSurface& surface() const { return *_surface; }

private:
    void setSource(const std::shared_ptr<VideoSource>& source);
    void onResizer();

    VideoSurface* _surface;
    std::weak_ptr<VideoSource> _source;
    QSize _detectedSize{0, 0};
    Timer _poll;
};

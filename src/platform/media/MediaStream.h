// A named live stream on a connected `MediaConnection`: it either publishes a camera and a
// microphone, or plays. Played sound goes to the speaker and played video to whichever surfaces
// show the stream, both as they arrive. It keeps neither connection nor devices alive.
#pragma once

#include "platform/media/VideoSource.h"

class Camera;
class MediaConnection;
class Microphone;
class RtmpLink;
struct RtmpCommand;
struct RtmpMessage;

class MediaStream : public VideoSource {
public:
    explicit MediaStream(MediaConnection& connection);
    ~MediaStream() override;

    /// The server's word on the stream, such as "NetStream.Play.Start".
    Signal<QString> statusChanged;

    void publish(const QString& name);
    void play(const QString& name);
    /// Stops publishing or playing, detaches the devices and clears the picture.
    void close();

    /// Before or after `publish`; none detaches.
    void attachCamera(const std::shared_ptr<Camera>& camera);
    void attachMicrophone(const std::shared_ptr<Microphone>& microphone);

    QImage frame() const override;
    QSize frameSize() const override;

private:
    struct Playback;

    void open(const RtmpCommand& command);
    void release();
    void receive(const RtmpMessage& message);
    void onStatus(const QString& code);
    /// None once the connection has closed.
    RtmpLink* link() const;
    bool maySend(int type) const;
    qint64 age() const;

    MediaConnection& _connection;
    Lifetime::Watch _session;
    /// Renewed when the stream is released, which voids an id that is still to come.
    Lifetime _opening;
    quint32 _id = 0;
    bool _publishing = false;
    qint64 _born;
    std::unique_ptr<Playback> _playback;
    Subscription _messages;
    Subscription _pictures;
    Subscription _sound;
};

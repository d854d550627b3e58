/*
 * Runs one stream of a connection, sending encoded camera and microphone data or decoding what
 * arrives. `publish` and `play` go through `open`, which releases the former stream, asks the
 * server for an id and sends the command only when the id is there. Messages with that id then
 * reach `receive`, which sorts them into status, video and sound. Device handlers send nothing
 * until the server's status has set `_publishing`, and `link()` is asked before each send because
 * the session may have ended.
 */
#include "platform/media/MediaStream.h"

#include "platform/base/Convert.h"
#include "platform/media/AudioCodec.h"
#include "platform/media/AudioMixer.h"
#include "platform/media/MediaConnection.h"
#include "platform/media/MediaDevices.h"
#include "platform/media/RtmpLink.h"

#include <QDeadlineTimer>

namespace {

/// A start position that asks for the live stream and never for a recording, in milliseconds.
constexpr int LIVE_ONLY = -1000;

/// Devices run in real time, whatever the application's clock does.
qint64 realTime()
{
    return QDeadlineTimer::current().deadline();
}

} // namespace

// What is needed to play one publisher's output. It is replaced as a whole, so no decoder state
// passes from one publisher to the next.
struct MediaStream::Playback {
    struct Sound {
        AudioDecoder decoder;
        AudioMixer::Voice voice{AudioMixer::shared()};
    };

    VideoDecoder video;
    /// Made when the first sound arrives.
    std::unique_ptr<Sound> sound;
};

MediaStream::MediaStream(MediaConnection& connection)
    : _connection(connection), _session(connection._session.watch()), _born(realTime())
{
    _messages = connection._streamMessage.connect([this](const RtmpMessage& message) {
        if (_session && message.streamId == _id)
            receive(message);
    });
}

MediaStream::~MediaStream()
{
    release();
}

void MediaStream::publish(const QString& name)
{
    open({"publish", 0, {name, "live"}});
}

void MediaStream::play(const QString& name)
{
    open({"play", 0, {name, LIVE_ONLY}});
    // Must follow `open`, whose `release` would drop it again. The answer to `createStream` also
    // looks at it to tell playing from publishing.
    _playback = std::make_unique<Playback>();
}

void MediaStream::close()
{
    _pictures.cancel();
    _sound.cancel();
    release();
    // The playback is gone by now, so surfaces that ask for the frame get an empty one.
    frameChanged();
}

void MediaStream::attachCamera(const std::shared_ptr<Camera>& camera)
{
    _pictures.cancel();
    if (!camera)
        return;
    struct Feed {
        VideoEncoder encoder;
        /// From the camera's time to the stream's.
        qint64 offset;
    };
    _pictures = camera->frameChanged.connect(
        [this, &source = *camera, feed = std::shared_ptr<Feed>()]() mutable {
            // A frame that is left out before encoding leaves no gap for the decoders.
            if (!maySend(RtmpMessage::Video))
                return;
            // A changed mode needs a new encoder, and the offset is measured afresh with it. If
            // the stream is 5000 ms old when the camera says 120000, the offset is -115000, and a
            // frame at 120040 is sent as 5040.
            if (!feed || feed->encoder.mode() != source.mode())
                feed.reset(new Feed{VideoEncoder(source.mode()), age() - source.frameTime()});
            const qint64 time = source.frameTime() + feed->offset;
            const QByteArray payload = feed->encoder.encode(source.frame(), time);
            if (!payload.isEmpty())
                link()->send({RtmpMessage::Video, _id, quint32(time), payload});
        });
}

void MediaStream::attachMicrophone(const std::shared_ptr<Microphone>& microphone)
{
    _sound.cancel();
    if (!microphone)
        return;
    const auto encoder = std::make_shared<AudioEncoder>(microphone->encodeQuality());
    _sound = microphone->captured.connect(
        [this, encoder, time = age()](const AudioFrame& sound) mutable {
            // Counted before the check, so sound that is dropped leaves a gap in time and does not
            // pull later sound forward.
            time += AUDIO_FRAME_MS;
            if (!maySend(RtmpMessage::Audio))
                return;
            if (const QByteArray payload = encoder->encode(sound); !payload.isEmpty())
                link()->send({RtmpMessage::Audio, _id, quint32(time), payload});
        });
}

QImage MediaStream::frame() const
{
    return _playback ? _playback->video.picture() : QImage();
}

QSize MediaStream::frameSize() const
{
    return _playback ? _playback->video.size() : QSize(0, 0);
}

void MediaStream::open(const RtmpCommand& command)
{
    // Comes before `_opening.watch()` below, since it renews `_opening` and would void the new
    // watch.
    release();
    if (!link())
        return;
    const auto onCreated = [this, command, &connection = _connection,
                            wanted = _opening.watch()](bool succeeded, const AmfValue& id) {
        // The stream was released, reopened or destroyed while the answer was on its way. `this`
        // may be gone, so only the captured connection is used, to delete the id that nobody
        // wants.
        if (!wanted) {
            if (succeeded)
                connection.call("deleteStream", {id});
            return;
        }
        // An id of 0 stands for no stream here, so an answer that converts to 0 counts as a
        // failure too.
        _id = succeeded ? toUint32(id.toNumber()) : 0;
        if (_id == 0)
            return statusChanged("NetStream.Failed");
        link()->send(command.toMessage(_id));
        // Asks the server to reckon with a buffer of 0 ms, as a live stream is played as it
        // arrives.
        if (_playback)
            link()->send(RtmpMessage::userControl(RtmpMessage::SetBufferLength, {_id, 0}));
    };
    _connection.call("createStream", {}, onCreated);
}

void MediaStream::release()
{
    // Needs the id, so it comes before the fields are cleared. Without an id or a link there is
    // nothing to tell the server.
    if (_id != 0 && link())
        _connection.call("deleteStream", {double(_id)});
    _opening.renew();
    _id = 0;
    _publishing = false;
    _playback.reset();
}

void MediaStream::receive(const RtmpMessage& message)
{
    if (const auto command = RtmpCommand::from(message); command && command->name == "onStatus") {
        onStatus(command->argument(0)["code"].toString());
    } else if (_playback && message.type == RtmpMessage::Video) {
        if (_playback->video.decode(message.payload))
            frameChanged();
    } else if (_playback && message.type == RtmpMessage::Audio && !message.payload.isEmpty()) {
        if (!_playback->sound)
            _playback->sound = std::make_unique<Playback::Sound>();
        for (const AudioFrame& sound : _playback->sound->decoder.decode(message.payload))
            _playback->sound->voice.push(sound);
    }
}

void MediaStream::onStatus(const QString& code)
{
    // A `frameChanged` handler may close, reopen or destroy the stream. The code then belongs to a
    // stream that is over, and `statusChanged` must not be touched.
    const auto alive = _opening.watch();
    if (code == "NetStream.Publish.Start") {
        _publishing = true;
    } else if (code == "NetStream.Play.UnpublishNotify" && _playback) {
        // The publisher has left, so its last picture is cleared and the next one starts with new
        // decoders.
        _playback = std::make_unique<Playback>();
        frameChanged();
    }
    if (alive)
        statusChanged(code);
}

RtmpLink* MediaStream::link() const
{
    return _session ? _connection._link.get() : nullptr;
}

bool MediaStream::maySend(int type) const
{
    return _publishing && link() && link()->hasRoomFor(RtmpMessage::Type(type));
}

qint64 MediaStream::age() const
{
    return realTime() - _born;
}

/*
 * Encodes pictures as Sorenson H.263 and decodes both that and H.264, with a leading byte that
 * names frame type and codec. The encoder keeps a debt of bytes against the time that passes and
 * leaves frames out while it is high. The decoder chooses its codec from the payload, keeps the
 * newest frame and makes a `QImage` of it only in `picture`. Both change pixel formats through
 * `converted`, which reuses a scaler between calls.
 */
#include "platform/media/VideoCodec.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

namespace {

// A payload's first byte holds the frame type and the codec.
enum FrameType { KeyFrame = 1, InterFrame = 2, InfoFrame = 5 };
enum CodecId { Sorenson = 2, H264 = 7 };
// H.264 goes on with a packet type and a time offset.
enum H264Packet { Configuration = 0, Pictures = 1 };
constexpr int H264_HEADER = 5;

constexpr int MAX_PIXELS = 1920 * 1088;

FramePtr newPicture(const QSize& size, AVPixelFormat format)
{
    FramePtr frame = newFrame();
    frame->width = size.width();
    frame->height = size.height();
    frame->format = format;
    return av_frame_get_buffer(frame.get(), 0) < 0 ? nullptr : std::move(frame);
}

/// None when it failed.
FramePtr converted(ScalerPtr& scaler, const AVFrame& source, const QSize& size,
                   AVPixelFormat format)
{
    // The call frees the old context when the sizes or formats differ, so ownership must be
    // released first or it would be freed twice.
    scaler.reset(sws_getCachedContext(scaler.release(), source.width, source.height,
                                      AVPixelFormat(source.format), size.width(), size.height(),
                                      format, SWS_BILINEAR, nullptr, nullptr, nullptr));
    FramePtr result = scaler ? newPicture(size, format) : nullptr;
    if (result) {
        sws_scale(scaler.get(), source.data, source.linesize, 0, source.height, result->data,
                  result->linesize);
    }
    return result;
}

/// Evens out a small step between `edge[-step]` and `edge[0]`; a large one is part of the picture.
void softenEdge(uint8_t* edge, std::ptrdiff_t step)
{
    constexpr int STRENGTH = 4;
    // For 100, 100 | 108, 108 the jump is 24 / 8 = 3 and so is the amount, which leaves 103 | 105.
    // The amount peaks at 4 and falls back to 0 once the jump reaches 8, so a flat step of 22 or
    // more stays.
    const int jump = (edge[-2 * step] - 4 * edge[-step] + 4 * edge[0] - edge[step]) / 8;
    const int amount = std::max(0, STRENGTH - std::abs(std::abs(jump) - STRENGTH));
    const int change = jump < 0 ? -amount : amount;
    edge[-step] = uint8_t(std::clamp(edge[-step] + change, 0, 255));
    edge[0] = uint8_t(std::clamp(edge[0] - change, 0, 255));
}

/// Hides the 8 by 8 blocks of Sorenson H.263, which has no filter of its own.
void deblock(AVFrame& frame)
{
    constexpr int BLOCK = 8;
    const std::ptrdiff_t line = frame.linesize[0];
    for (int y = 0; y < frame.height; ++y) {
        uint8_t* row = frame.data[0] + y * line;
        for (int x = BLOCK; x + 1 < frame.width; x += BLOCK)
            softenEdge(row + x, 1);
        // The edge above row 8 is softened at y = 9, when rows 6 to 9, which it reads, have had
        // their upright edges done. Row 0 has nothing above it, hence the first condition.
        if (y > BLOCK && y % BLOCK == 1) {
            for (int x = 0; x < frame.width; ++x)
                softenEdge(row - line + x, line);
        }
    }
}

} // namespace

bool isKeyFrame(QByteArrayView payload)
{
    return !payload.isEmpty() && quint8(payload[0]) >> 4 == KeyFrame;
}

VideoEncoder::VideoEncoder(const VideoMode& mode)
    : _mode(mode), _codec(Codec::encoder("flv", [&](AVCodecContext& context) {
          context.width = mode.size.width();
          context.height = mode.size.height();
          context.pix_fmt = AV_PIX_FMT_YUV420P;
          context.time_base = {1, mode.framesPerSecond};
          context.gop_size = mode.framesPerSecond;
          context.qmin = 3;
          // Aiming lower leaves room for the key frames.
          context.bit_rate = 6 * mode.bytesPerSecond;
          // In bits: at 16384 bytes a second the ceiling is 131072, the aim above is three
          // quarters of that, and the buffer holds half a second.
          context.rc_max_rate = 8 * mode.bytesPerSecond;
          context.rc_buffer_size = 4 * mode.bytesPerSecond;
      }))
{
}

QByteArray VideoEncoder::encode(const QImage& picture, qint64 time)
{
    // A clock that steps back counts as no time passed, so it never adds to the debt.
    const qint64 passed = std::max<qint64>(0, time - std::exchange(_lastTime, time));
    _debt = std::max<qint64>(0, _debt - passed * _mode.bytesPerSecond / 1000);
    // At 16384 bytes a second the limit is 4096. After a frame of 8000 bytes, calls 67 ms apart
    // pay off 1097 each, so three pictures are left out and the fourth is encoded.
    if (picture.isNull() || _debt > _mode.bytesPerSecond / 4)
        return {};

    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    // The scaler reads a little beyond a row's end, for which only its own buffers have room.
    const FramePtr source = newPicture(pixels.size(), AV_PIX_FMT_RGB32);
    if (!source)
        return {};
    // Copied row by row, since the two buffers may pad their rows differently.
    for (int y = 0; y < pixels.height(); ++y)
        std::copy_n(pixels.scanLine(y), 4 * pixels.width(),
                    source->data[0] + y * source->linesize[0]);
    const FramePtr frame = converted(_scaler, *source, _mode.size, AV_PIX_FMT_YUV420P);
    if (!frame)
        return {};

    // Counts the frames given to the encoder, not time, so pictures left out make no gap.
    frame->pts = _frames++;
    const Codec::Packet packet = _codec.encode(*frame);
    if (packet.bytes.isEmpty())
        return {};
    _debt += packet.bytes.size();
    return char((packet.isKey ? KeyFrame : InterFrame) << 4 | Sorenson) + packet.bytes;
}

bool VideoDecoder::decode(const QByteArray& payload)
{
    if (payload.isEmpty() || quint8(payload[0]) >> 4 == InfoFrame)
        return false;
    const int codecId = payload[0] & 0x0F;
    // Sorenson needs no configuration, so its first payload opens the decoder; H.264 must wait for
    // a configuration packet.
    if (codecId == Sorenson && _codecId != Sorenson)
        open(Sorenson, {});
    if (codecId == H264) {
        if (payload.size() <= H264_HEADER)
            return false;
        if (payload[1] == Configuration)
            open(H264, payload.mid(H264_HEADER));
        if (payload[1] != Pictures)
            return false;
    }
    // Pictures of a codec that is not open are dropped, as are inter frames while a key frame is
    // awaited.
    if (!_codec || codecId != _codecId || (_awaitsKeyFrame && !isKeyFrame(payload)))
        return false;

    bool changed = false;
    const QByteArrayView bytes = QByteArrayView(payload).sliced(codecId == H264 ? H264_HEADER : 1);
    // A failure makes the following inter frames be skipped, since they build on the frame that
    // was lost.
    _awaitsKeyFrame = !_codec->decode(bytes, [&](FramePtr frame) {
        _frame = std::move(frame);
        _picture = {};
        changed = true;
    });
    return changed;
}

QSize VideoDecoder::size() const
{
    return _frame ? QSize(_frame->width, _frame->height) : QSize(0, 0);
}

QImage VideoDecoder::picture() const
{
    if (!_frame || !_picture.isNull())
        return _picture;
    // The decoder still needs its own frame as it was.
    const FramePtr shown(av_frame_clone(_frame.get()));
    // The clone shares its pixels with the decoder's frame; making it writable copies them before
    // the filter changes them.
    if (_codecId == Sorenson && av_frame_make_writable(shown.get()) >= 0)
        deblock(*shown);
    // The image uses the frame's memory without copying, and the cleanup function frees it with
    // the last copy of the image.
    if (AVFrame* rgb = converted(_scaler, *shown, size(), AV_PIX_FMT_RGB32).release()) {
        _picture = QImage(
            rgb->data[0], rgb->width, rgb->height, rgb->linesize[0], QImage::Format_RGB32,
            [](void* frame) { AvDeleter()(static_cast<AVFrame*>(frame)); }, rgb);
    }
    return _picture;
}

void VideoDecoder::open(int codecId, const QByteArray& configuration)
{
    _codecId = codecId;
    _awaitsKeyFrame = true;
    _codec = Codec::decoder(codecId == H264 ? "h264" : "flv", [&](AVCodecContext& context) {
        context.max_pixels = MAX_PIXELS;
        // Makes the decoder report damaged data as an error, on which the wait for a key frame
        // depends.
        context.err_recognition = AV_EF_EXPLODE;
        context.extradata_size = int(configuration.size());
        // FFmpeg wants zeroed padding behind the data, and its own allocator, because the context
        // frees this buffer.
        context.extradata =
            static_cast<uint8_t*>(av_mallocz(configuration.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        std::copy(configuration.begin(), configuration.end(), context.extradata);
    });
}

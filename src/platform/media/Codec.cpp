/*
 * Opens libavcodec codecs by name and runs single frames or packets through them. A codec that is
 * absent or fails to open leaves the context null, which `encode` and `decode` check first, so
 * callers see an ordinary failure. The deleters hand each libav object back to the library's own
 * free function.
 */
#include "platform/media/Codec.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

#include <mutex>

namespace {

/// No sound packet holds more, and a hostile one must not keep the event thread.
constexpr int MAX_FRAMES_PER_PACKET = 64;

auto newPacket()
{
    const auto release = [](AVPacket* packet) { av_packet_free(&packet); };
    return std::unique_ptr<AVPacket, decltype(release)>(av_packet_alloc());
}

std::unique_ptr<AVCodecContext, AvDeleter> open(const AVCodec* codec, const Codec::Setup& setup)
{
    static std::once_flag silenced;
    // The log level belongs to the whole process, so setting it once is enough.
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);
    if (!codec)
        return nullptr;
    std::unique_ptr<AVCodecContext, AvDeleter> context(avcodec_alloc_context3(codec));
    // Threads that work on several frames at a time would delay the output, while `encode` expects
    // its packet at once.
    context->thread_count = 1;
    // The caller's settings must be in place before the codec opens, which fixes the format.
    setup(*context);
    if (avcodec_open2(context.get(), codec, nullptr) < 0)
        return nullptr;
    return context;
}

} // namespace

void AvDeleter::operator()(AVCodecContext* context) const
{
    avcodec_free_context(&context);
}

void AvDeleter::operator()(AVFrame* frame) const
{
    av_frame_free(&frame);
}

void AvDeleter::operator()(SwsContext* scaler) const
{
    sws_freeContext(scaler);
}

FramePtr newFrame()
{
    return FramePtr(av_frame_alloc());
}

Codec Codec::encoder(const char* name, const Setup& setup)
{
    Codec codec;
    codec._context = open(avcodec_find_encoder_by_name(name), setup);
    return codec;
}

Codec Codec::decoder(const char* name, const Setup& setup)
{
    Codec codec;
    codec._context = open(avcodec_find_decoder_by_name(name), setup);
    return codec;
}

Codec::Packet Codec::encode(const AVFrame& frame)
{
    const auto packet = newPacket();
    if (!_context || avcodec_send_frame(_context.get(), &frame) < 0 ||
        avcodec_receive_packet(_context.get(), packet.get()) < 0)
        return {};
    // The byte array copies the data, because the packet is freed on return.
    return {{reinterpret_cast<const char*>(packet->data), packet->size},
            bool(packet->flags & AV_PKT_FLAG_KEY)};
}

bool Codec::decode(QByteArrayView bytes, const std::function<void(FramePtr)>& onFrame)
{
    // An empty packet would tell the decoder that the stream has ended.
    const auto packet = newPacket();
    // `av_new_packet` adds the padding that decoders may read beyond the data, which the caller's
    // bytes need not have.
    if (!_context || bytes.isEmpty() || av_new_packet(packet.get(), int(bytes.size())) < 0)
        return false;
    std::copy(bytes.begin(), bytes.end(), packet->data);

    int result = avcodec_send_packet(_context.get(), packet.get());
    for (int count = 0; result >= 0 && count < MAX_FRAMES_PER_PACKET; ++count) {
        FramePtr frame = newFrame();
        result = avcodec_receive_frame(_context.get(), frame.get());
        // The decoder wants more input, which is the normal end of a packet, even of one that gave
        // no frame.
        if (result == AVERROR(EAGAIN))
            return true;
        if (result < 0 || frame->decode_error_flags)
            break;
        onFrame(std::move(frame));
    }
    // Reached after a refused packet, a bad frame or too many frames. Flushing drops what the
    // decoder still holds, so the next packet starts afresh. Frames already handed over stay with
    // the caller, who must discard them if they are unwanted.
    avcodec_flush_buffers(_context.get());
    return false;
}

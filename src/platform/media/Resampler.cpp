/*
 * Converts sound piece by piece with libswresample. One context serves all calls and carries its
 * state from piece to piece, so the pieces of a sound must come in order and each sound needs its
 * own object. If the context cannot be set up, `convert` returns nothing for any input.
 */
#include "platform/media/Resampler.h"

#include "platform/media/AudioFrame.h"

extern "C" {
#include <libswresample/swresample.h>
}

namespace {

AVSampleFormat sampleFormatOf(const QAudioFormat& format)
{
    switch (format.sampleFormat()) {
    case QAudioFormat::UInt8:
        return AV_SAMPLE_FMT_U8;
    case QAudioFormat::Int16:
        return AV_SAMPLE_FMT_S16;
    case QAudioFormat::Int32:
        return AV_SAMPLE_FMT_S32;
    case QAudioFormat::Float:
        return AV_SAMPLE_FMT_FLT;
    default:
        return AV_SAMPLE_FMT_NONE;
    }
}

AVChannelLayout channelsOf(const QAudioFormat& format)
{
    AVChannelLayout layout{};
    av_channel_layout_default(&layout, format.channelCount());
    return layout;
}

} // namespace

QAudioFormat Resampler::ownFormat()
{
    QAudioFormat format;
    format.setSampleRate(SAMPLE_RATE);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

Resampler::Resampler(const QAudioFormat& from, const QAudioFormat& to) : _from(from), _to(to)
{
    AVChannelLayout fromChannels = channelsOf(from);
    AVChannelLayout toChannels = channelsOf(to);
    SwrContext* context = nullptr;
    swr_alloc_set_opts2(&context, &toChannels, sampleFormatOf(to), to.sampleRate(), &fromChannels,
                        sampleFormatOf(from), from.sampleRate(), 0, nullptr);
    // `swr_free` wants the address of a pointer, hence the wrapper. From here on the context is
    // freed on every path, also when `swr_init` fails.
    _context.reset(context, [](SwrContext* done) { swr_free(&done); });
    if (!context || swr_init(context) < 0)
        _context.reset();
}

QByteArray Resampler::convert(const QByteArray& bytes)
{
    if (!_context)
        return {};
    _rest += bytes;
    // Only whole frames are converted. With 16-bit stereo a frame has 4 bytes, so 10 bytes give 2
    // frames, and the last 2 bytes wait in `_rest` for the next call.
    const int count = _from.framesForBytes(int(_rest.size()));
    // An upper bound that includes what the context still holds back. The result is cut to what
    // was really made, and a negative error code becomes no bytes.
    const int room = swr_get_out_samples(_context.get(), count);
    QByteArray result(_to.bytesForFrames(std::max(room, 0)), Qt::Uninitialized);
    const auto* input = reinterpret_cast<const uint8_t*>(_rest.constData());
    auto* output = reinterpret_cast<uint8_t*>(result.data());
    const int made = swr_convert(_context.get(), &output, room, &input, count);
    _rest.remove(0, _from.bytesForFrames(count));
    return result.left(_to.bytesForFrames(std::max(made, 0)));
}

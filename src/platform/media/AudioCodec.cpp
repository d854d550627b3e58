/*
 * Wraps libspeex, through Codec, for sound in frames of 320 samples. The encoder puts the header
 * byte before the bytes of a packet, and the decoder checks the codec in that byte and strips it.
 * Both set the same sample format on their codec before it opens.
 */
#include "platform/media/AudioCodec.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
}

namespace {

// The codec's number fills the upper four bits of the header: 11 << 4 is 0xB0, and with 0x02 the
// byte is 0xB2.
constexpr int SPEEX = 11;
/// A payload's first byte: Speex, 16 bits, mono. Speex is always at 16 kHz.
constexpr char SPEEX_HEADER = char(SPEEX << 4 | 0x02);

void setFormat(AVCodecContext& context)
{
    context.sample_rate = SAMPLE_RATE;
    context.sample_fmt = AV_SAMPLE_FMT_S16;
    av_channel_layout_default(&context.ch_layout, 1);
}

} // namespace

AudioEncoder::AudioEncoder(int quality)
    : _codec(Codec::encoder("libspeex", [quality](AVCodecContext& context) {
          setFormat(context);
          // Without a bit rate the encoder goes by `cbr_quality`.
          context.bit_rate = 0;
          av_opt_set_int(context.priv_data, "cbr_quality", quality, 0);
      }))
{
}

QByteArray AudioEncoder::encode(const AudioFrame& sound)
{
    const FramePtr frame = newFrame();
    frame->format = AV_SAMPLE_FMT_S16;
    frame->nb_samples = FRAME_SAMPLES;
    // Timestamps count samples, so successive frames get 0, 320, 640 and so on.
    frame->pts = std::exchange(_samples, _samples + FRAME_SAMPLES);
    av_channel_layout_default(&frame->ch_layout, 1);
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return {};
    std::memcpy(frame->data[0], sound.data(), sizeof sound);
    const QByteArray bytes = _codec.encode(*frame).bytes;
    return bytes.isEmpty() ? bytes : SPEEX_HEADER + bytes;
}

AudioDecoder::AudioDecoder() : _codec(Codec::decoder("libspeex", setFormat)) {}

std::vector<AudioFrame> AudioDecoder::decode(const QByteArray& payload)
{
    std::vector<AudioFrame> frames;
    if (payload.isEmpty() || quint8(payload[0]) >> 4 != SPEEX)
        return frames;
    const bool sound = _codec.decode(QByteArrayView(payload).sliced(1), [&](FramePtr frame) {
        if (frame->nb_samples == FRAME_SAMPLES)
            std::memcpy(frames.emplace_back().data(), frame->data[0], sizeof(AudioFrame));
    });
    // A payload counts as a whole: frames decoded before the error are dropped too.
    if (!sound)
        frames.clear();
    return frames;
}

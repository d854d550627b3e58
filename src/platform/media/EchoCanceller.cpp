/*
 * Pairs frames of played sound with frames from the microphone, in order, and runs each pair
 * through the Speex echo filter and then its preprocessor. `notePlayed` fills a short queue and
 * `cancel` takes one frame from it at a time, so the two should be called at the same pace.
 */
#include "platform/media/EchoCanceller.h"

#include <speex/speex_echo.h>
#include <speex/speex_preprocess.h>

namespace {

/// Held back any longer, the played sound would reach the filter after its own echo.
constexpr std::size_t MAX_PLAYED_FRAMES = 4;

} // namespace

// The filter's length is given in samples: a path of 100 ms becomes 1600.
EchoCanceller::EchoCanceller(int pathMs)
    : _filter(speex_echo_state_init(FRAME_SAMPLES, pathMs * SAMPLE_RATE / 1000),
              speex_echo_state_destroy),
      _suppressor(speex_preprocess_state_init(FRAME_SAMPLES, SAMPLE_RATE),
                  speex_preprocess_state_destroy)
{
    int rate = SAMPLE_RATE;
    int off = 0;
    speex_echo_ctl(_filter.get(), SPEEX_ECHO_SET_SAMPLING_RATE, &rate);
    // This lets the suppressor work on the echo that the filter leaves. It refers to the filter,
    // which is declared first and therefore destroyed last.
    speex_preprocess_ctl(_suppressor.get(), SPEEX_PREPROCESS_SET_ECHO_STATE, _filter.get());
    speex_preprocess_ctl(_suppressor.get(), SPEEX_PREPROCESS_SET_AGC, &off);
    speex_preprocess_ctl(_suppressor.get(), SPEEX_PREPROCESS_SET_NOISE_SUPPRESS, &off);
}

void EchoCanceller::notePlayed(const AudioFrame& sound)
{
    _played.push_back(sound);
    if (_played.size() > MAX_PLAYED_FRAMES)
        _played.pop_front();
}

AudioFrame EchoCanceller::cancel(const AudioFrame& heard)
{
    // When nothing was played, the filter is given silence.
    AudioFrame played{};
    if (!_played.empty()) {
        played = _played.front();
        _played.pop_front();
    }
    AudioFrame result;
    speex_echo_cancellation(_filter.get(), heard.data(), played.data(), result.data());
    speex_preprocess_run(_suppressor.get(), result.data());
    return result;
}

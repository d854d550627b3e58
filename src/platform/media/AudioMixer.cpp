/*
 * Queues the frames of several voices and adds them up whenever the speaker asks for its next
 * frame. The first voice opens the speaker and the last to go closes it. Voices share ownership of
 * the mixer, which lists them by plain pointer, so their destructor must take them off the list.
 */
#include "platform/media/AudioMixer.h"

#include "platform/device/Runtime.h"
#include "platform/media/MediaDevices.h"

#include <algorithm>

namespace {

/// A voice that has run dry gathers this much before it goes on, to ride out the network's jitter.
constexpr std::size_t FRAMES_TO_START = 3;

} // namespace

AudioMixer::Voice::Voice(std::shared_ptr<AudioMixer> mixer) : _mixer(std::move(mixer))
{
    _mixer->_voices.push_back(this);
    if (_mixer->_voices.size() == 1)
        _mixer->_speaker =
            _mixer->_devices->openSpeaker([mixer = _mixer.get()] { return mixer->mix(); });
}

AudioMixer::Voice::~Voice()
{
    std::erase(_mixer->_voices, this);
    if (_mixer->_voices.empty())
        _mixer->_speaker.reset();
}

void AudioMixer::Voice::push(const AudioFrame& sound)
{
    _queue.push_back(sound);
    if (_queue.size() > MAX_FRAMES)
        _queue.pop_front();
    // Once started, a voice plays on until `mix` finds its queue empty. It then waits for three
    // frames again, which is 60 ms of sound.
    _playing = _playing || _queue.size() >= FRAMES_TO_START;
}

AudioMixer::AudioMixer(std::shared_ptr<MediaDevices> devices) : _devices(std::move(devices)) {}

AudioMixer::~AudioMixer() = default;

std::shared_ptr<AudioMixer> AudioMixer::shared()
{
    // The run keeps just a weak pointer, so the mixer goes with its last user and the next call
    // builds a new one.
    auto& known = Runtime::service<std::weak_ptr<AudioMixer>>();
    std::shared_ptr<AudioMixer> mixer = known.lock();
    if (!mixer)
        known = mixer = std::make_shared<AudioMixer>(MediaDevices::current());
    return mixer;
}

AudioFrame AudioMixer::mix()
{
    std::array<int, FRAME_SAMPLES> sum{};
    for (Voice* voice : _voices) {
        voice->_playing = voice->_playing && !voice->_queue.empty();
        if (!voice->_playing)
            continue;
        std::ranges::transform(sum, voice->_queue.front(), sum.begin(), std::plus());
        voice->_queue.pop_front();
    }
    AudioFrame sound;
    // The sum is wider than a sample, so loud voices clip instead of wrapping: 30000 + 10000
    // becomes 32767.
    std::ranges::transform(sum, sound.begin(), [](int sample) {
        return qint16(std::clamp(sample, INT16_MIN, INT16_MAX));
    });
    played(sound);
    return sound;
}

// Mixes the sound of all played streams into the speaker, which is open only while one has sound.
#pragma once

#include "platform/base/Signal.h"
#include "platform/media/AudioFrame.h"

#include <deque>

class MediaDevices;
class Speaker;

class AudioMixer {
public:
    /// One stream's sound on its way to the speaker. It is heard for as long as it lives.
    class Voice {
    public:
        /// The oldest frames go beyond this, so that a burst leaves no lasting delay.
        static constexpr std::size_t MAX_FRAMES = 12;

        explicit Voice(std::shared_ptr<AudioMixer> mixer);
        Voice(const Voice&) = delete;
        ~Voice();

        void push(const AudioFrame& sound);

    private:
        friend class AudioMixer;
        std::shared_ptr<AudioMixer> _mixer;
        std::deque<AudioFrame> _queue;
        bool _playing = false;
    };

    explicit AudioMixer(std::shared_ptr<MediaDevices> devices);
    ~AudioMixer();

    /// The run's mixer.
    static std::shared_ptr<AudioMixer> shared();

    /// What goes to the speaker, for the echo canceller.
    Signal<AudioFrame> played;

private:
    AudioFrame mix();

    std::shared_ptr<MediaDevices> _devices;
    std::vector<Voice*> _voices;
    std::unique_ptr<Speaker> _speaker;
};

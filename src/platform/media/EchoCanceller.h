// Takes what the speaker played out of what the microphone hears, in full duplex and without
// automatic gain, and suppresses what is left of it.
#pragma once

#include "platform/media/AudioFrame.h"

#include <deque>
#include <memory>

struct SpeexEchoState_;
struct SpeexPreprocessState_;

class EchoCanceller {
public:
    /// `pathMs` is the longest that an echo may take.
    explicit EchoCanceller(int pathMs);

    void notePlayed(const AudioFrame& sound);
    AudioFrame cancel(const AudioFrame& heard);

private:
    std::unique_ptr<SpeexEchoState_, void (*)(SpeexEchoState_*)> _filter;
    std::unique_ptr<SpeexPreprocessState_, void (*)(SpeexPreprocessState_*)> _suppressor;
    std::deque<AudioFrame> _played;
};

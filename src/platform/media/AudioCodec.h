// Turns sound into the Speex payloads of RTMP audio messages and back.
#pragma once

#include "platform/media/AudioFrame.h"
#include "platform/media/Codec.h"

#include <vector>

class AudioEncoder {
public:
    /// `quality` runs from 0 to 10.
    explicit AudioEncoder(int quality);

    /// Empty when it failed.
    QByteArray encode(const AudioFrame& sound);

private:
    Codec _codec;
    qint64 _samples = 0;
};

class AudioDecoder {
public:
    AudioDecoder();

    /// Nothing for a corrupt payload, or one of another codec.
    std::vector<AudioFrame> decode(const QByteArray& payload);

private:
    Codec _codec;
};

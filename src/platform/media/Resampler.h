// Converts running sound between our format and that of a device that does not offer ours.
#pragma once

#include <QAudioFormat>

#include <memory>

struct SwrContext;

class Resampler {
public:
    /// 16 kHz, 16 bits, mono.
    static QAudioFormat ownFormat();

    Resampler(const QAudioFormat& from, const QAudioFormat& to);

    /// The input may end anywhere, also inside a sample.
    QByteArray convert(const QByteArray& bytes);

private:
    QAudioFormat _from;
    QAudioFormat _to;
    std::shared_ptr<SwrContext> _context;
    QByteArray _rest;
};

// An open libavcodec encoder or decoder, and the handles that go with one.
#pragma once

#include <QByteArray>

#include <functional>
#include <memory>

struct AVCodecContext;
struct AVFrame;
struct SwsContext;

struct AvDeleter {
    void operator()(AVCodecContext* context) const;
    void operator()(AVFrame* frame) const;
    void operator()(SwsContext* scaler) const;
};
using FramePtr = std::unique_ptr<AVFrame, AvDeleter>;
using ScalerPtr = std::unique_ptr<SwsContext, AvDeleter>;

FramePtr newFrame();

/// One that could not be opened gives nothing for every input.
class Codec {
public:
    using Setup = std::function<void(AVCodecContext&)>;

    struct Packet {
        QByteArray bytes;
        bool isKey = false;
    };

    static Codec encoder(const char* name, const Setup& setup);
    static Codec decoder(const char* name, const Setup& setup);

    /// For encoders that give one packet a frame, at once. Empty when it failed.
    Packet encode(const AVFrame& frame);
    /// Hands over every frame that is ready. False when the bytes are corrupt.
    bool decode(QByteArrayView bytes, const std::function<void(FramePtr)>& onFrame);

private:
    std::unique_ptr<AVCodecContext, AvDeleter> _context;
};

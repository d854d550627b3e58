// Cuts messages into RTMP's chunks and joins them again. Both follow the chunk sizes that pass.
#pragma once

#include "platform/media/RtmpMessage.h"

#include <map>

/// What a chunk's header may leave out, because the chunk stream's last one said it.
struct ChunkHeader {
    quint32 timestamp = 0;
    quint32 delta = 0;
    quint32 length = 0;
    quint32 streamId = 0;
    quint8 type = 0;
    bool extended = false;
};

inline constexpr quint32 INITIAL_CHUNK_SIZE = 128;

class ChunkWriter {
public:
    /// With the shortest headers that say it all.
    QByteArray write(const RtmpMessage& message);

private:
    std::map<int, ChunkHeader> _last;
    quint32 _chunkSize = INITIAL_CHUNK_SIZE;
};

/// Reads from a peer that is not trusted: it never holds more than `MAX_HELD` bytes of messages.
class ChunkReader {
public:
    static constexpr quint32 MAX_MESSAGE = 4 << 20;
    static constexpr qsizetype MAX_HELD = 2 * MAX_MESSAGE;
    static constexpr std::size_t MAX_CHUNK_STREAMS = 1024;

    void feed(const QByteArray& bytes);
    /// Nothing when more bytes are needed, and nothing ever again once `failed`.
    std::optional<RtmpMessage> next();
    bool failed() const { return _failed; }

private:
    struct ChunkStream {
        ChunkHeader header;
        QByteArray partial;
    };

    /// The chunk stream that has grown; none when no whole chunk is there.
    ChunkStream* readChunk();
    void obey(const RtmpMessage& message);
    QByteArray takePartial(ChunkStream& stream);

    QByteArray _input;
    qsizetype _position = 0;
    std::map<quint32, ChunkStream> _streams;
    qsizetype _held = 0;
    quint32 _chunkSize = INITIAL_CHUNK_SIZE;
    bool _failed = false;
};

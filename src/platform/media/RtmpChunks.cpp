/*
 * Writes RTMP messages as chunks and puts arriving chunks together again. Writer and reader each
 * remember the last header per chunk stream, as later headers leave out what has not changed, so
 * messages and bytes must pass in order. In the reader, `next` has `readChunk` take chunks until
 * one completes a message, and `obey` applies that message before the caller sees it. A failure is
 * final, because the place where the next chunk begins is then unknown.
 */
#include "platform/media/RtmpChunks.h"

#include <QtEndian>

namespace {

/// In a three-byte field this means that the real value follows in four bytes.
constexpr quint32 EXTENDED = 0xFFFFFF;
constexpr quint32 MAX_CHUNK_SIZE = 0x7FFFFFFF;

// The values are the two top bits of a chunk's first byte and the index into `HEADER_SIZES`. Each
// format leaves out more than the one before, which the `<=` tests rely on.
enum Format { Full, SameStream, SameShape, Continued };
constexpr int HEADER_SIZES[] = {11, 7, 3, 0};

int chunkStreamFor(const RtmpMessage& message)
{
    // Some servers refuse more than 32 chunk streams.
    constexpr quint32 MEDIA_CHUNK_STREAMS = 24;
    if (message.type <= RtmpMessage::PeerBandwidth)
        return 2;
    if (message.type != RtmpMessage::Audio && message.type != RtmpMessage::Video)
        return 3;
    // Gives 4 to 27, which fits the six bits that `write` has for it. On stream 1, audio (type 8)
    // gets 14 and video (type 9) gets 15. Streams that share a number only cost full headers.
    return 4 + int((2 * message.streamId + message.type) % MEDIA_CHUNK_STREAMS);
}

Format shortestFormat(const ChunkHeader& last, const ChunkHeader& next)
{
    // Type 0 marks a chunk stream that was not used yet. A time that runs backwards wraps to a
    // huge delta, so it also ends here and is sent as an absolute time.
    if (last.type == 0 || last.streamId != next.streamId || next.delta >= EXTENDED)
        return Full;
    if (last.type != next.type || last.length != next.length)
        return SameStream;
    // Messages of equal length at 1000, 1040 and 1080 go out as `Full`, `SameShape` and
    // `Continued`.
    return last.delta == next.delta ? Continued : SameShape;
}

} // namespace

QByteArray ChunkWriter::write(const RtmpMessage& message)
{
    const int id = chunkStreamFor(message);
    ChunkHeader& last = _last[id];
    ChunkHeader header{message.timestamp, message.timestamp - last.timestamp,
                       quint32(message.payload.size()), message.streamId, message.type};
    const Format format = shortestFormat(last, header);
    const quint32 time = format == Full ? header.timestamp : header.delta;
    // Peers disagree on the delta that a full header implies, so the next one states its own.
    if (format == Full)
        header.delta = EXTENDED;
    last = header;

    QByteArray bytes(1, char(format << 6 | id));
    if (format <= SameShape)
        appendBigEndian(bytes, std::min(time, EXTENDED), 3);
    if (format <= SameStream) {
        appendBigEndian(bytes, header.length, 3);
        bytes.append(char(header.type));
    }
    // The stream id is RTMP's one little-endian field, so it is swapped first.
    if (format == Full)
        appendBigEndian(bytes, qbswap(header.streamId), 4);
    // An empty message still passes once, to send its header. At a chunk size of 128, 300 bytes go
    // out as 128, 128 and 44, and a long time is repeated in each chunk.
    for (quint32 at = 0; at == 0 || at < header.length; at += _chunkSize) {
        if (at > 0)
            bytes.append(char(Continued << 6 | id));
        if (time >= EXTENDED)
            appendBigEndian(bytes, time, 4);
        bytes += message.payload.mid(at, _chunkSize);
    }
    // Only now, since the announcement itself is still cut to the old size.
    if (message.type == RtmpMessage::SetChunkSize)
        _chunkSize = readBigEndian(message.payload, 0, 4);
    return bytes;
}

void ChunkReader::feed(const QByteArray& bytes)
{
    if (!_failed)
        _input.remove(0, std::exchange(_position, 0)).append(bytes);
}

std::optional<RtmpMessage> ChunkReader::next()
{
    while (ChunkStream* stream = readChunk()) {
        const ChunkHeader& header = stream->header;
        if (stream->partial.size() < header.length)
            continue;
        RtmpMessage message{header.type, header.streamId, header.timestamp, takePartial(*stream)};
        // A new chunk size already holds for the next chunk, so it must be applied before another
        // is read.
        obey(message);
        if (!_failed)
            return message;
    }
    return std::nullopt;
}

ChunkReader::ChunkStream* ChunkReader::readChunk()
{
    qsizetype at = _position;
    // Bytes past the end read as 0, so a header may be read first and its end checked afterwards.
    const auto read = [&](int size) { return readBigEndian(_input, (at += size) - size, size); };
    if (_failed || at == _input.size())
        return nullptr;

    const quint32 first = read(1);
    const auto format = Format(first >> 6);
    quint32 id = first & 0x3F;
    // 0 and 1 announce a longer id in one or two further bytes, the low one first. The bytes 1, 5,
    // 2 give 64 + 5 + 2 * 256 = 581.
    if (id < 2)
        id = 64 + (id == 0 ? read(1) : qbswap(quint16(read(2))));
    if (at + HEADER_SIZES[format] > _input.size())
        return nullptr;

    // Nothing is changed before the whole chunk is there, so reading it can start over.
    const bool known = _streams.contains(id);
    ChunkHeader header = known ? _streams[id].header : ChunkHeader();
    const qsizetype received = known ? _streams[id].partial.size() : 0;
    if (format <= SameShape) {
        header.delta = read(3);
        header.extended = header.delta == EXTENDED;
    }
    if (format <= SameStream) {
        header.length = read(3);
        header.type = quint8(read(1));
    }
    if (format == Full)
        header.streamId = qbswap(read(4));
    // A continuing chunk repeats the long time. Its four bytes must be skipped but change nothing.
    if (header.extended) {
        const quint32 time = read(4);
        if (format != Continued)
            header.delta = time;
    }
    // Only a message's first chunk moves the time: a full header sets it, and others add their
    // delta, a `Continued` one the remembered delta.
    if (received == 0)
        header.timestamp = header.delta + (format == Full ? 0 : header.timestamp);

    const qsizetype size = std::min<qsizetype>(_chunkSize, header.length - received);
    // Some servers open their control stream with a header that leaves out the stream id.
    const bool badStart = !known && (format > SameStream || _streams.size() == MAX_CHUNK_STREAMS);
    const bool interrupts = received > 0 && format != Continued;
    // Judged by the header alone, so a message that is too long fails before its payload has
    // arrived.
    _failed = badStart || interrupts || header.length > MAX_MESSAGE || _held + size > MAX_HELD;
    if (_failed || at + size > _input.size())
        return nullptr;

    ChunkStream& stream = _streams[id];
    stream.header = header;
    stream.partial.append(_input.constData() + at, size);
    _held += size;
    _position = at + size;
    return &stream;
}

void ChunkReader::obey(const RtmpMessage& message)
{
    const quint32 value = readBigEndian(message.payload, 0, 4);
    if (message.type == RtmpMessage::SetChunkSize) {
        _chunkSize = value;
        // With a size of 0 no payload would ever get through.
        _failed = value == 0 || value > MAX_CHUNK_SIZE;
    } else if (message.type == RtmpMessage::Abort && _streams.contains(value)) {
        // Drops the unfinished message but keeps the header, which later chunks may still build
        // on.
        takePartial(_streams[value]);
    }
}

QByteArray ChunkReader::takePartial(ChunkStream& stream)
{
    _held -= stream.partial.size();
    return std::exchange(stream.partial, {});
}

// What a media server sends once the handshake is over, handed over in pieces whose size the first
// byte sets. The messages are unpacked and read as commands, as the client does; written again as
// chunks, they must read back the same.

#include "platform/media/RtmpChunks.h"

#include <cstdlib>

namespace {

std::vector<RtmpMessage> readAll(QByteArrayView bytes, qsizetype piece)
{
    ChunkReader reader;
    std::vector<RtmpMessage> messages;
    for (qsizetype at = 0; at < bytes.size() && !reader.failed(); at += piece) {
        reader.feed(bytes.sliced(at, std::min(piece, bytes.size() - at)).toByteArray());
        while (true) {
            std::optional<RtmpMessage> message = reader.next();
            if (!message)
                break;
            messages.push_back(std::move(*message));
        }
    }
    return messages;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::vector<RtmpMessage> messages =
        readAll(QByteArrayView(data + 1, qsizetype(size - 1)), 1 + data[0] * 16);

    ChunkWriter writer;
    QByteArray written;
    for (const RtmpMessage& message : messages) {
        const bool bundled = message.type == RtmpMessage::Aggregate;
        for (const RtmpMessage& part : bundled ? message.unpackAggregate() : std::vector{message}) {
            if (const auto command = RtmpCommand::from(part))
                (void)command->toMessage();
        }
        written += writer.write(message);
    }
    if (readAll(written, written.size() + 1) != messages)
        std::abort();
    return 0;
}

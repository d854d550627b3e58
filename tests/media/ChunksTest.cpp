/*
 * Checks the RTMP chunk layer in both directions, from raw bytes to messages and back. The reader
 * keeps state for each chunk stream, because short headers leave out what the previous header
 * said, so the order of the chunks in a test matters. Feeding one byte at a time shows that the
 * reader can stop at any point and go on.
 */
#include "platform/media/RtmpChunks.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace {

using Messages = std::vector<RtmpMessage>;

QByteArray hex(const char* digits)
{
    // fromHex() skips characters that are not hex digits, so the spaces in the tests only group
    // the fields.
    return QByteArray::fromHex(digits);
}

// next() is called until it has nothing more, as a single byte may complete a message.
Messages readByteByByte(ChunkReader& reader, const QByteArray& bytes)
{
    Messages messages;
    for (const char byte : bytes) {
        reader.feed({1, byte});
        while (true) {
            const std::optional<RtmpMessage> message = reader.next();
            if (!message)
                break;
            messages.push_back(*message);
        }
    }
    return messages;
}

} // namespace

TEST(Chunks, EveryHeaderFormIsRead)
{
    // The top two bits of a chunk's first byte choose the header form and the other six the chunk
    // stream. Zero there means one more byte, 5 + 64 = 69; one means two more, low byte first,
    // 0x2c + 256 + 64 = 364. The message stream is also low byte first: 39 30 00 00 is 12345.
    const QByteArray bytes =
        hex("04 0003e8 000002 08 39300000 aabb"             // full: 1000 ms, stream 12345
            "84 000014 ccdd"                                // 20 ms later
            "c4 eeff"                                       // and again
            "44 000005 000001 09 11"                        // another length and type
            "02 000000 000004 01 00000000 00000002"         // chunks of two bytes from here
            "00 05 ffffff 000003 09 01000000 01000000 0102" // chunk stream 69, extended time
            "01 2c01 000007 000003 08 02000000 0a0b"        // chunk stream 364 cuts in
            "c0 05 01000000 03"                             // the extended time is repeated
            "02 000000 000004 02 00000000 0000 c2 016c"     // 364 is aborted
            "41 2c01 000001 000001 08 0c");
    ChunkReader reader;
    // The times add up: 1000, then 20 twice, then 5 gives 1045. The abort drops the two bytes that
    // 364 had collected but keeps its header, so the last message has stream 2 and the time 7 + 1
    // = 8.
    EXPECT_EQ(readByteByByte(reader, bytes), (Messages{{8, 12345, 1000, hex("aabb")},
                                                       {8, 12345, 1020, hex("ccdd")},
                                                       {8, 12345, 1040, hex("eeff")},
                                                       {9, 12345, 1045, hex("11")},
                                                       {1, 0, 0, hex("00000002")},
                                                       {9, 1, 0x1000000, hex("010203")},
                                                       {2, 0, 0, hex("0000016c")},
                                                       {8, 2, 8, hex("0c")}}));
    EXPECT_FALSE(reader.failed());
}

TEST(Chunks, WhatIsWrittenReadsBackWithShortHeaders)
{
    const QByteArray large(300, 'x');
    // The first five need ever different headers: a full one, a new time step, the same step of 20
    // again, a new length, and a full one again because time runs backwards. Later times cross
    // 0xFFFFFF, where the extended field begins, and wrap past 32 bits from 0xFFFFFFF0 to 0x10.
    const Messages messages{{8, 1, 20, "a"},
                            {8, 1, 40, "b"},
                            {8, 1, 60, "c"},
                            {8, 1, 80, "dd"},
                            {8, 1, 10, ""},
                            {8, 13, 0xFFFFFF, large},
                            {8, 13, 0x1000010, large},
                            RtmpMessage::control(RtmpMessage::SetChunkSize, 7),
                            {9, 1, 0xFFFFFFF0, large},
                            {9, 1, 0x10, large}};
    ChunkWriter writer;
    QByteArray bytes;
    std::vector<qsizetype> sizes;
    for (const RtmpMessage& message : messages) {
        // The size before writing is taken off and the size after it is added, which leaves the
        // bytes of this message.
        sizes.push_back(-bytes.size());
        bytes += writer.write(message);
        sizes.back() += bytes.size();
    }
    sizes.resize(5);
    EXPECT_THAT(sizes, testing::ElementsAre(12 + 1, 4 + 1, 1 + 1, 8 + 2, 12));
    ChunkReader reader;
    EXPECT_EQ(readByteByByte(reader, bytes), messages);
}

TEST(Chunks, AbsurdInputFails)
{
    QByteArray manyStreams;
    // The chunk size becomes 2 MiB, and then six chunk streams each deliver half of a 4 MiB
    // message. None is complete, so the reader would have to hold 12 MiB.
    QByteArray manyHalves = hex("02 000000 000004 01 00000000 00200000");
    for (int id = 0; id < 2000; ++id)
        manyStreams += hex("01") + char(id) + char(id >> 8) + QByteArray(11, 0);
    for (char id = 3; id < 9; ++id)
        manyHalves += id + hex("000000 400000 09 01000000") + QByteArray(0x200000, 0);

    // In order: a chunk size of zero, one with the top bit set, a message of 16 MiB, a short
    // header on a chunk stream that had no full one, and a new message header when only 128 of 256
    // bytes have come.
    for (const QByteArray& bytes :
         {hex("02 000000 000004 01 00000000 00000000"),
          hex("02 000000 000004 01 00000000 80000000"), hex("03 000000 ffffff 14 00000000"),
          hex("c9 00"),
          hex("03 000000 000100 14 00000000") + QByteArray(128, 0) + hex("43 000000 000001 14 00"),
          manyStreams, manyHalves}) {
        ChunkReader reader;
        reader.feed(bytes);
        while (reader.next()) {
        }
        EXPECT_TRUE(reader.failed()) << bytes.left(16).toHex().constData();
    }
}

TEST(Chunks, AnAggregateUnpacksRelativeToItsOwnTime)
{
    // The first part's time, 100, corresponds to the aggregate's 500, so the part at 120 comes out
    // at 520. The parts take stream 3 from the aggregate. The last one claims 65535 bytes but has
    // one, and is dropped without losing the others.
    const RtmpMessage aggregate{RtmpMessage::Aggregate, 3, 500,
                                hex("08 000001 000064 00 000000 aa 0000000c"
                                    "09 000002 000078 00 000000 bbcc 0000000d"
                                    "09 00ffff 000079 00 000000 dd")};
    EXPECT_EQ(aggregate.unpackAggregate(),
              (Messages{{8, 3, 500, hex("aa")}, {9, 3, 520, hex("bbcc")}}));
}

/*
 * Writes and reads whole AMF packets: a version, headers, then messages with target, response and
 * body. Writing leaves the headers empty and puts AMF3 values into the bodies; reading takes AMF0,
 * which may switch to AMF3 itself.
 */
#include "platform/net/AmfPacket.h"

#include "platform/net/AmfReader.h"
#include "platform/net/AmfWriter.h"

namespace {

constexpr quint16 VERSION = 3;

// A broker expects a call's arguments as an AMF0 array of AMF3 values.
QByteArray encodeBody(const AmfValue& body)
{
    AmfWriter writer;
    // A body that is no array goes out as a single AMF3 value, without the array around it.
    if (body.type() != AmfValue::Type::Array) {
        writer.writeEmbeddedAmf3(body);
        return writer.bytes();
    }
    writer.writeU8(quint8(Amf0Marker::StrictArray));
    writer.writeU32(quint32(body.items().size()));
    for (const AmfValue& item : body.items())
        writer.writeEmbeddedAmf3(item);
    return writer.bytes();
}

AmfValue readBody(AmfReader& reader)
{
    reader.readU32(); // its length, which peers may leave unknown
    // References count from the start of each body, so tables left from the previous one would
    // give wrong values.
    reader.forgetReferences();
    return reader.readAmf0();
}

} // namespace

QByteArray writeAmfPacket(const std::vector<AmfMessage>& messages)
{
    AmfWriter writer;
    writer.writeU16(VERSION);
    writer.writeU16(0);
    writer.writeU16(quint16(messages.size()));
    for (const AmfMessage& message : messages) {
        const QByteArray body = encodeBody(message.body);
        writer.writeShortString(message.target);
        writer.writeShortString(message.response);
        writer.writeU32(quint32(body.size()));
        writer.writeRaw(body);
    }
    return writer.bytes();
}

std::optional<std::vector<AmfMessage>> readAmfPacket(const QByteArray& bytes)
{
    AmfReader reader(bytes);
    if (reader.readU16() > VERSION)
        return std::nullopt;
    for (int headers = reader.readU16(); headers > 0 && !reader.failed(); --headers) {
        reader.readShortString();
        reader.readU8();
        readBody(reader);
    }
    std::vector<AmfMessage> messages;
    // The braces guarantee reading from left to right, which must match the order in the packet. A
    // count too high for the data ends at the first failed read.
    for (int left = reader.readU16(); left > 0 && !reader.failed(); --left)
        messages.push_back({reader.readShortString(), reader.readShortString(), readBody(reader)});
    return reader.failed() ? std::nullopt : std::optional(messages);
}

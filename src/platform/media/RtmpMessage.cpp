/*
 * Builds RTMP payloads and takes them apart. The two byte helpers at the top serve the control
 * messages, the aggregates and the chunk code alike. Commands are AMF values in a fixed order of
 * name, transaction, properties and arguments, which `from` reads and `toMessage` writes, so the
 * two must change together.
 */
#include "platform/media/RtmpMessage.h"

#include "platform/net/AmfReader.h"
#include "platform/net/AmfWriter.h"

// Missing bytes count as 0 at the low end: four bytes read from 1, 2 give 0x01020000. Callers need
// no length check, but cannot tell a short payload from zeros.
quint32 readBigEndian(QByteArrayView bytes, qsizetype offset, int size)
{
    quint32 value = 0;
    for (qsizetype index = offset; index < offset + size; ++index)
        value = value << 8 | (index < bytes.size() ? quint8(bytes[index]) : 0);
    return value;
}

void appendBigEndian(QByteArray& bytes, quint32 value, int size)
{
    while (size-- > 0)
        bytes.append(char(value >> (8 * size)));
}

RtmpMessage RtmpMessage::control(Type type, quint32 value)
{
    RtmpMessage message{type};
    appendBigEndian(message.payload, value, 4);
    return message;
}

RtmpMessage RtmpMessage::userControl(UserEvent event, std::initializer_list<quint32> values)
{
    RtmpMessage message{UserControl};
    appendBigEndian(message.payload, event, 2);
    for (const quint32 value : values)
        appendBigEndian(message.payload, value, 4);
    return message;
}

std::vector<RtmpMessage> RtmpMessage::unpackAggregate() const
{
    constexpr int HEADER = 11;
    constexpr int BACK_POINTER = 4;
    const auto timeAt = [this](qsizetype at) {
        // The time's top byte comes after its lower three, so 0, 0, 5, 1 means 0x01000005.
        return readBigEndian(payload, at + 4, 3) | readBigEndian(payload, at + 7, 1) << 24;
    };
    std::vector<RtmpMessage> parts;
    for (qsizetype at = 0; at + HEADER <= payload.size();) {
        const qsizetype size = readBigEndian(payload, at + 1, 3);
        // A part that is cut off ends the unpacking, and the whole ones before it are kept.
        if (at + HEADER + size > payload.size())
            break;
        // The first part takes the aggregate's own time and the rest keep their distance to it. In
        // an aggregate at 5000, parts marked 200 and 240 come out at 5000 and 5040.
        parts.push_back({quint8(payload[at]), streamId, timestamp + timeAt(at) - timeAt(0),
                         payload.mid(at + HEADER, size)});
        at += HEADER + size + BACK_POINTER;
    }
    return parts;
}

std::optional<RtmpCommand> RtmpCommand::from(const RtmpMessage& message)
{
    if (message.type != RtmpMessage::Command && message.type != RtmpMessage::Amf3Command)
        return std::nullopt;
    // The AMF3 form is the AMF0 one behind a format byte; its values switch to AMF3 one by one.
    AmfReader reader(message.payload.mid(message.type == RtmpMessage::Amf3Command ? 1 : 0));
    RtmpCommand command;
    command.name = reader.readAmf0().toString();
    // All after the name may be absent, and the fields then keep their defaults.
    if (!reader.atEnd())
        command.transaction = reader.readAmf0().toNumber();
    if (!reader.atEnd())
        command.properties = reader.readAmf0();
    while (!reader.atEnd())
        command.arguments.push_back(reader.readAmf0());
    // One unreadable value rejects the whole command, also when its name was read.
    if (reader.failed() || command.name.isEmpty())
        return std::nullopt;
    return command;
}

RtmpMessage RtmpCommand::toMessage(quint32 streamId) const
{
    AmfWriter writer;
    writer.writeAmf0(name);
    writer.writeAmf0(transaction);
    writer.writeAmf0(properties);
    for (const AmfValue& value : arguments)
        writer.writeAmf0(value);
    return {RtmpMessage::Command, streamId, 0, writer.bytes()};
}

AmfValue RtmpCommand::argument(std::size_t index) const
{
    // An absent argument gives an empty value, so `MediaStream::onStatus` can ask for the first
    // one without counting.
    return index < arguments.size() ? arguments[index] : AmfValue();
}

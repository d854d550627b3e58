/*
 * Appends encoded values to one growing byte buffer. The two recursive entry points switch on the
 * value's type and write a marker byte, then the payload; an AMF0 tree turns to AMF3 where it
 * meets bytes. Repeated AMF3 strings become references into a table that lasts from one
 * writeAmf3() call to the next and is emptied at each switch from AMF0. Other values are written
 * out in full every time.
 */
#include "platform/net/AmfWriter.h"

#include "platform/net/AmfMarkers.h"

#include <bit>
#include <cmath>

using Type = AmfValue::Type;

void AmfWriter::writeU8(quint8 value)
{
    _bytes += char(value);
}

void AmfWriter::writeU16(quint16 value)
{
    writeU8(quint8(value >> 8));
    writeU8(quint8(value));
}

void AmfWriter::writeU32(quint32 value)
{
    writeU16(quint16(value >> 16));
    writeU16(quint16(value));
}

void AmfWriter::writeDouble(double value)
{
    const auto bits = std::bit_cast<quint64>(value);
    writeU32(quint32(bits >> 32));
    writeU32(quint32(bits));
}

void AmfWriter::writeShortString(const QString& text)
{
    const QByteArray utf8 = text.toUtf8().left(0xFFFF);
    writeU16(quint16(utf8.size()));
    _bytes += utf8;
}

void AmfWriter::writeAmf0(const AmfValue& value)
{
    using Marker = Amf0Marker;
    switch (value.type()) {
    case Type::Undefined:
        return mark(Marker::Undefined);
    case Type::Null:
        return mark(Marker::Null);
    case Type::Boolean:
        mark(Marker::Boolean);
        return writeU8(value.toBool());
    case Type::Number:
        mark(Marker::Number);
        return writeDouble(value.toNumber());
    case Type::String:
        // A short string's length must fit 16 bits: 65535 bytes of UTF-8 still go out as String,
        // 65536 as LongString. The count is of bytes, not characters.
        if (const QByteArray utf8 = value.toString().toUtf8(); utf8.size() > 0xFFFF) {
            mark(Marker::LongString);
            writeU32(quint32(utf8.size()));
            return writeRaw(utf8);
        }
        mark(Marker::String);
        return writeShortString(value.toString());
    case Type::Date:
        mark(Marker::Date);
        writeDouble(double(value.toDate().toMSecsSinceEpoch()));
        return writeU16(0);
    case Type::Bytes:
        return writeEmbeddedAmf3(value);
    case Type::Array:
        mark(Marker::StrictArray);
        writeU32(quint32(value.items().size()));
        for (const AmfValue& item : value.items())
            writeAmf0(item);
        return;
    case Type::Object:
        mark(value.className().isEmpty() ? Marker::Object : Marker::TypedObject);
        if (!value.className().isEmpty())
            writeShortString(value.className());
        for (const auto& [name, member] : value.members()) {
            writeShortString(name);
            writeAmf0(member);
        }
        writeU16(0);
        return mark(Marker::ObjectEnd);
    }
}

void AmfWriter::writeEmbeddedAmf3(const AmfValue& value)
{
    mark(Amf0Marker::SwitchToAmf3);
    // Peers disagree on whether the tables outlive a switch, so nothing earlier is referred to.
    _strings.clear();
    writeAmf3(value);
}

// Seven bits a byte with a flag for more; a fourth byte holds eight.
void AmfWriter::writeU29(quint32 value)
{
    // Takes values below 2^29. 300 skips shift 14, gives 300 >> 7 = 2 as 0x82, then 300 & 0x7F as
    // 0x2C. From 2^21 the shifts are 22, 15 and 8, and reaching 1 ends the loop, because the last
    // byte then carries eight bits.
    const bool fourBytes = value >= 1 << 21;
    for (int shift = fourBytes ? 22 : 14; shift > 0 && shift != 1; shift -= 7)
        if (fourBytes || value >> shift)
            writeU8(quint8(value >> shift | 0x80));
    writeU8(quint8(fourBytes ? value : value & 0x7F));
}

void AmfWriter::writeString3(const QString& text)
{
    // The low bit tells a reference from an inline string: the first "abc" writes 3 << 1 | 1 = 7
    // and its bytes, and a repeat at index 0 writes 0. The empty string never enters the table.
    if (const auto known = _strings.constFind(text); known != _strings.cend())
        return writeU29(*known << 1);
    if (!text.isEmpty())
        _strings.insert(text, quint32(_strings.size()));
    const QByteArray utf8 = text.toUtf8();
    writeU29(quint32(utf8.size()) << 1 | 1);
    _bytes += utf8;
}

void AmfWriter::writeNumber3(double value)
{
    constexpr int LIMIT = 1 << 28;
    // Integers have 29 bits in two's complement, so -1 is sent as 0x1FFFFFFF. Fractions, NaN and
    // numbers outside -2^28 to 2^28 - 1 fail the test and go out as doubles.
    if (value >= -LIMIT && value < LIMIT && value == std::trunc(value)) {
        mark(Amf3Marker::Integer);
        writeU29(quint32(int(value)) & 0x1FFFFFFF);
    } else {
        mark(Amf3Marker::Double);
        writeDouble(value);
    }
}

// The members of a class are sealed; those of an anonymous object are dynamic.
void AmfWriter::writeObject3(const AmfValue& object)
{
    constexpr quint32 INLINE_TRAITS = 0b0011, DYNAMIC = 0b1000;
    const bool anonymous = object.className().isEmpty();
    mark(Amf3Marker::Object);
    // The count of sealed members sits above the four flag bits: a class with two members gives 2
    // << 4 | 3 = 35, an anonymous object 3 | 8 = 11.
    writeU29(INLINE_TRAITS | (anonymous ? DYNAMIC : quint32(object.members().size()) << 4));
    writeString3(object.className());
    for (const auto& [name, member] : object.members()) {
        if (anonymous && name.isEmpty())
            continue; // it would end the object
        // For a class this loop writes just the names, and the values follow in the same order; an
        // anonymous object alternates the two.
        writeString3(name);
        if (anonymous)
            writeAmf3(member);
    }
    if (anonymous)
        return writeString3({});
    for (const auto& member : object.members())
        writeAmf3(member.second);
}

void AmfWriter::writeAmf3(const AmfValue& value)
{
    using Marker = Amf3Marker;
    switch (value.type()) {
    case Type::Undefined:
        return mark(Marker::Undefined);
    case Type::Null:
        return mark(Marker::Null);
    case Type::Boolean:
        return mark(value.toBool() ? Marker::True : Marker::False);
    case Type::Number:
        return writeNumber3(value.toNumber());
    case Type::String:
        mark(Marker::String);
        return writeString3(value.toString());
    case Type::Date:
        mark(Marker::Date);
        writeU29(1);
        return writeDouble(double(value.toDate().toMSecsSinceEpoch()));
    case Type::Bytes:
        mark(Marker::ByteArray);
        writeU29(quint32(value.toBytes().size()) << 1 | 1);
        return writeRaw(value.toBytes());
    case Type::Array:
        mark(Marker::Array);
        writeU29(quint32(value.items().size()) << 1 | 1);
        // An empty name ends the associative part, which has no entries here, so the items follow
        // directly.
        writeString3({});
        for (const AmfValue& item : value.items())
            writeAmf3(item);
        return;
    case Type::Object:
        return writeObject3(value);
    }
}

/*
 * Decodes AMF0 and AMF3 values from a byte array, moving one position forward. `readAmf0` and
 * `readAmf3` choose by marker and call themselves for nested content; an AMF0 marker can switch to
 * AMF3. Containers go through `nested`, which enters them in a table where `referenced` finds them
 * again. Failure is sticky: reads go on returning placeholder values, loops stop, and callers must
 * check `failed` at the end. Depth and the number of values are limited across the whole input.
 */
#include "platform/net/AmfReader.h"

#include <bit>
#include <cmath>

// Returns an undefined value, so that a reader can record the failure and leave in one statement.
AmfValue AmfReader::fail()
{
    _failed = true;
    return {};
}

bool AmfReader::count(qint64 values)
{
    // The total runs for the reader's whole life; `forgetReferences` does not reset it.
    _values += values;
    if (_values > MAX_VALUES)
        fail();
    return !_failed;
}

QByteArray AmfReader::take(qint64 size)
{
    // Compared with what is left rather than by adding to the position, so a huge size cannot
    // overflow.
    if (_failed || size > _bytes.size() - _position) {
        fail();
        return {};
    }
    _position += size;
    return _bytes.mid(_position - size, size);
}

quint8 AmfReader::readU8()
{
    if (!atEnd())
        return quint8(_bytes.at(_position++));
    fail();
    return 0;
}

quint16 AmfReader::readU16()
{
    // Read in a statement of its own, because the operands of `|` may be evaluated in either
    // order.
    const quint8 high = readU8();
    return quint16(high << 8 | readU8());
}

quint32 AmfReader::readU32()
{
    const quint32 high = readU16();
    return high << 16 | readU16();
}

double AmfReader::readDouble()
{
    const quint64 high = readU32();
    return std::bit_cast<double>(high << 32 | readU32());
}

AmfValue AmfReader::readDate()
{
    constexpr double LATEST = 8.64e15;
    const double time = readDouble();
    // The limit is 100 million days either side of 1970. NaN fails the comparison too and gives an
    // invalid date, so the cast only sees numbers that fit.
    return std::abs(time) <= LATEST ? QDateTime::fromMSecsSinceEpoch(qint64(time), Qt::UTC)
                                    : QDateTime();
}

QString AmfReader::readShortString()
{
    return QString::fromUtf8(take(readU16()));
}

void AmfReader::forgetReferences()
{
    _objects0.clear();
    _objects3.clear();
    _strings.clear();
    _traits.clear();
}

// A value takes its place in the table before its content is read.
AmfValue AmfReader::nested(Table& table, const std::function<AmfValue()>& read)
{
    // Bounds the recursion, and with it the stack that deeply nested input can use.
    if (_depth == MAX_DEPTH)
        return fail();
    const std::size_t index = table.size();
    // A reference back to a container that is still being read finds this empty entry.
    table.emplace_back();
    const qint64 valuesBefore = _values;
    const int deepestBefore = std::exchange(_deepest, ++_depth);
    const AmfValue value = read();
    // Reached by index, since inner containers may have moved the table as it grew. The height
    // counts levels from this one down: 1 for an array of numbers, 2 for an array holding such an
    // array. The size leaves out the container's own marker, which was counted before.
    table[index] = {value, _deepest - --_depth, _values - valuesBefore};
    _deepest = std::max(_deepest, deepestBefore);
    return _failed ? AmfValue() : value;
}

AmfValue AmfReader::referenced(const Table& table, quint32 index)
{
    if (index >= table.size())
        return fail();
    const Referent& referent = table[index];
    // A reference is charged like the value written out. At depth 3, a referent of height 2
    // reaches depth 5, and one with ten numbers adds ten values, so repeated references cannot
    // unfold a short input into a vast tree.
    _deepest = std::max(_deepest, _depth + referent.height);
    return _deepest <= MAX_DEPTH && count(referent.size) ? referent.value : fail();
}

AmfArray AmfReader::readItems(quint32 count, const std::function<AmfValue()>& read)
{
    AmfArray items;
    // The count comes from the input, so nothing is reserved for it; a false one ends at the first
    // failed read.
    while (items.size() < count && !_failed)
        items.push_back(read());
    return items;
}

AmfValue AmfReader::readMembers0(const QString& className)
{
    AmfMembers members;
    while (!_failed) {
        const QString name = readShortString();
        // Only an empty name followed by the end marker closes the object. Before any other
        // marker, an empty name belongs to an ordinary member.
        if (name.isEmpty() && !atEnd() && _bytes.at(_position) == char(Amf0Marker::ObjectEnd)) {
            ++_position;
            break;
        }
        members.emplace_back(name, readAmf0());
    }
    return AmfValue::object(std::move(members), className);
}

AmfValue AmfReader::readAmf0()
{
    using enum Amf0Marker;
    const auto marker = Amf0Marker(readU8());
    // Also catches a marker that could not be read, as `count` reports earlier failures.
    if (!count(1))
        return {};
    switch (marker) {
    case Number:
        return readDouble();
    case Boolean:
        return readU8() != 0;
    case String:
        return readShortString();
    case LongString:
    case Xml:
        return QString::fromUtf8(take(readU32()));
    case Null:
        return nullptr;
    case Undefined:
    case Unsupported:
        return {};
    case Date: {
        AmfValue date = readDate();
        readU16(); // a time zone that nobody fills in
        return date;
    }
    case Reference:
        return referenced(_objects0, readU16());
    case EcmaArray:
        readU32(); // a count that only hints
        [[fallthrough]];
    case Object:
        return nested(_objects0, [this] { return readMembers0({}); });
    case TypedObject:
        return nested(_objects0, [this] { return readMembers0(readShortString()); });
    case StrictArray:
        return nested(_objects0,
                      [this] { return readItems(readU32(), [this] { return readAmf0(); }); });
    case SwitchToAmf3:
        // Each switch starts with fresh AMF3 tables, while the AMF0 objects around it remain in
        // reach.
        _objects3.clear();
        _strings.clear();
        _traits.clear();
        return readAmf3();
    default:
        return fail();
    }
}

// Seven bits from each of up to three bytes, whose top bit announces another, then all eight of a
// fourth, 29 in all. The bytes 0x81 0x00 give 1 << 7, which is 128.
quint32 AmfReader::readU29()
{
    quint32 value = 0;
    for (int i = 0; i < 3; ++i) {
        const quint8 byte = readU8();
        value = value << 7 | (byte & 0x7F);
        if (!(byte & 0x80))
            return value;
    }
    return value << 8 | readU8();
}

QString AmfReader::readString3()
{
    const quint32 header = readU29();
    // The low bit tells text from reference: 7 means three bytes follow, 6 means the string at
    // index 3.
    if (!(header & 1))
        return header >> 1 < _strings.size() ? _strings[header >> 1] : fail().toString();
    QString text = QString::fromUtf8(take(header >> 1));
    // The empty string never enters the table; entering it would shift all later indices.
    if (header > 1)
        _strings << text;
    return text;
}

AmfValue AmfReader::readAmf3()
{
    using enum Amf3Marker;
    const auto marker = Amf3Marker(readU8());
    if (!count(1))
        return {};
    switch (marker) {
    case Undefined:
        return {};
    case Null:
        return nullptr;
    case False:
    case True:
        return marker == True;
    case Integer:
        // Spreads the sign of a 29-bit number: 0x1FFFFFFF becomes -8 after the first shift and -1
        // after the second.
        return qint32(readU29() << 3) >> 3;
    case Double:
        return readDouble();
    case String:
        return readString3();
    default:
        const quint32 header = readU29();
        if (!(header & 1))
            return referenced(_objects3, header >> 1);
        // Dates, XML and byte arrays take a place in the table as well, since AMF3 counts them
        // among its references.
        return nested(_objects3, [&] { return readInline3(marker, header >> 1); });
    }
}

AmfValue AmfReader::readInline3(Amf3Marker marker, quint32 header)
{
    using enum Amf3Marker;
    switch (marker) {
    case XmlDocument:
    case Xml:
        return QString::fromUtf8(take(header));
    case Date:
        return readDate();
    case ByteArray:
        return take(header);
    case Array:
        return readArray3(header);
    case Object:
        return readObject3(readTraits(header));
    case IntVector:
    case UintVector:
    case DoubleVector:
    case ObjectVector:
        return readVector3(marker, header);
    default:
        return fail();
    }
}

void AmfReader::readDynamicMembers3(AmfMembers& members)
{
    for (QString name = readString3(); !name.isEmpty() && !_failed; name = readString3())
        members.emplace_back(name, readAmf3());
}

// The named members come first, closed by an empty name, then the numbered items. When there are
// names, the result is an object: a member "a" and two items give "a", "0" and "1".
AmfValue AmfReader::readArray3(quint32 count)
{
    AmfMembers members;
    readDynamicMembers3(members);
    AmfArray items = readItems(count, [this] { return readAmf3(); });
    if (members.empty())
        return items;
    for (std::size_t i = 0; i < items.size(); ++i)
        members.emplace_back(QString::number(i), items[i]);
    return AmfValue::object(std::move(members));
}

AmfValue AmfReader::readVector3(Amf3Marker marker, quint32 size)
{
    readU8(); // whether its length is fixed
    if (marker == Amf3Marker::ObjectVector) {
        readString3(); // the items' class
        return readItems(size, [this] { return readAmf3(); });
    }
    // These numbers carry no marker that would count them, so all are charged at once; beyond the
    // limit none is read.
    count(size);
    return readItems(size, [&]() -> AmfValue {
        if (marker == Amf3Marker::DoubleVector)
            return readDouble();
        return marker == Amf3Marker::IntVector ? double(qint32(readU32())) : double(readU32());
    });
}

// The lowest bit tells new traits from an index. A header of 9, binary 1001, brings one sealed
// name; 13, binary 1101, makes the object dynamic as well.
AmfReader::Traits AmfReader::readTraits(quint32 header)
{
    if (!(header & 1)) {
        if (header >> 1 < _traits.size())
            return _traits[header >> 1];
        fail();
        return {};
    }
    Traits traits{readString3(), {}, bool(header & 4), bool(header & 2)};
    while (!traits.external && traits.sealed.size() < header >> 3 && count(1))
        traits.sealed << readString3();
    // Returned as a copy, since objects inside the members may add traits and move the table.
    return _traits.emplace_back(traits);
}

AmfValue AmfReader::readObject3(const Traits& traits)
{
    if (traits.external)
        return readExternal(traits.className);
    AmfMembers members;
    // Sealed values come without names, in the order of the traits; dynamic members follow with
    // theirs.
    for (qsizetype i = 0; i < traits.sealed.size() && !_failed; ++i)
        members.emplace_back(traits.sealed[i], readAmf3());
    if (traits.dynamic)
        readDynamicMembers3(members);
    return AmfValue::object(std::move(members), traits.className);
}

// A class that writes itself can only be read by knowing it: the collections, and the short forms
// of a broker's asynchronous (DSA), acknowledging (DSK) and command (DSC) messages.
AmfValue AmfReader::readExternal(const QString& className)
{
    static const QStringList wrappers{"flex.messaging.io.ArrayCollection",
                                      "flex.messaging.io.ArrayList",
                                      "flex.messaging.io.ObjectProxy"};
    // The wrapper vanishes and its content stands in its place, though both may hold entries in
    // the object table.
    if (wrappers.contains(className))
        return readAmf3();
    if (className != "DSA" && className != "DSK" && className != "DSC")
        return fail();
    AmfMembers members;
    readFlaggedFields(members, {{"body", "clientId", "destination", "headers", "messageId",
                                 "timestamp", "timeToLive"},
                                {"clientIdBytes", "messageIdBytes"}});
    readFlaggedFields(members, {{"correlationId", "correlationIdBytes"}});
    // The third group of a DSK has no known names, but its flags and values must still be consumed
    // to reach what follows.
    if (className != "DSA")
        readFlaggedFields(members, {className == "DSC" ? QStringList{"operation"} : QStringList{}});
    return AmfValue::object(std::move(members), className);
}

// Flag bytes, chained by their top bit, say which fields follow; unknown ones are read and dropped.
void AmfReader::readFlaggedFields(AmfMembers& members, const std::vector<QStringList>& names)
{
    std::vector<quint8> flags;
    // All flag bytes precede the values. With 0x81 0x02 in the first group, "body" is read first
    // and "messageIdBytes" second. At the end of the input a 0 is read, which ends the chain.
    do
        flags.push_back(readU8());
    while (flags.back() & 0x80);
    for (std::size_t byte = 0; byte < flags.size() && !_failed; ++byte) {
        for (int bit = 0; bit < 7; ++bit) {
            if (!(flags[byte] >> bit & 1))
                continue;
            const AmfValue value = readAmf3();
            if (byte < names.size() && bit < names[byte].size())
                members.emplace_back(names[byte][bit], value);
        }
    }
}

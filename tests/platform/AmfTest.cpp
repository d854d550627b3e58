/*
 * Checks the AMF0 and AMF3 reader and writer against bytes written out in hex. A table of cases
 * pairs bytes with a value, and expectRead sends the bytes through decode whole and then cut short
 * at each length. The first test also writes the value and compares bytes, so its table holds the
 * exact form the writer picks. The second table is only read, and the last test holds input that
 * decode must refuse.
 */
#include "platform/net/AmfReader.h"
#include "platform/net/AmfWriter.h"
#include "support/Wait.h"

namespace {

struct Case {
    int version;
    QByteArray hex;
    AmfValue value;
};

// Trailing bytes count as failure just as missing ones do, because the reader must stop exactly at
// the end. A version other than 0 is read as AMF3.
std::optional<AmfValue> decode(int version, const QByteArray& bytes)
{
    AmfReader reader(bytes);
    const AmfValue value = version == 0 ? reader.readAmf0() : reader.readAmf3();
    return reader.failed() || !reader.atEnd() ? std::nullopt : std::optional(value);
}

void expectRead(const Case& c)
{
    // fromHex skips characters that are not hex digits, so the spaces in the tables only group the
    // bytes.
    const QByteArray bytes = QByteArray::fromHex(c.hex);
    EXPECT_TRUE(decode(c.version, bytes) == c.value) << c.hex.constData();
    for (qsizetype size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(decode(c.version, bytes.left(size)))
            << c.hex.constData() << " cut at " << size;
}

AmfValue objectOf(const AmfValue& a, const QString& className = {})
{
    return AmfValue::object({{"a", a}}, className);
}

TEST(Amf, ValuesHaveTheirStandardBytes)
{
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC);
    // AMF3 integers carry seven bits a byte, with the high bit set while more follow: 81 00 is 1 *
    // 128 + 0. A fourth byte gives all eight bits, 29 in total and signed, so 1 << 28 is one too
    // large and goes out as a double under marker 05.
    const Case cases[] = {
        {0, "00 3ff8000000000000", 1.5},
        {0, "02 0002 d096", "Ж"},
        {0, "0a 00000003 05 06 0101", AmfArray{nullptr, {}, true}},
        {0, "03 0001 61 0100 000009", objectOf(false)},
        {0, "10 0001 43 0001 61 05 000009", objectOf(nullptr, "C")},
        {0, "0b 408f400000000000 0000", date},
        {0, "11 0c 05 6869", QByteArray("hi")},
        {3, "04 7f", 127},
        {3, "04 8100", 128},
        {3, "04 818000", 16384},
        {3, "04 80c08000", 1 << 21},
        {3, "04 bfffffff", (1 << 28) - 1},
        {3, "04 ffffffff", -1},
        {3, "05 41b0000000000000", 1 << 28},
        {3, "08 01 408f400000000000", date},
        {3, "09 07 01 060361 0601 0600", AmfArray{"a", "", "a"}},
        {3, "0a 0b 01 0361 03 01", objectOf(true)},
        {3, "0a 13 0343 0361 0602", objectOf("a", "C")},
    };
    for (const Case& c : cases) {
        AmfWriter writer;
        c.version == 0 ? writer.writeAmf0(c.value) : writer.writeAmf3(c.value);
        EXPECT_EQ(writer.bytes().toHex(), QByteArray::fromHex(c.hex).toHex());
        expectRead(c);
    }
}

TEST(Amf, ReferencesAndAPeersOtherFormsAreRead)
{
    const AmfValue one = objectOf(1, "C");
    // References count complex values in the order they begin. In the first case the outer array
    // is 0 and the object 1, so 07 0001 repeats the object. In the first AMF3 case 0a01 reuses the
    // class description 0 for a new object, while 0a02 is object 1 again.
    const Case cases[] = {
        {0, "0a 00000002 03 0001 61 05 000009 07 0001", AmfArray(2, objectOf(nullptr))},
        {0, "08 ffffffff 0001 61 0101 000009", objectOf(true)},
        {0, "03 0001 61 07 0000 000009", objectOf(nullptr)},
        {3, "09 07 01 0a13 0343 0361 0401 0a01 0402 0a02", AmfArray{one, objectOf(2, "C"), one}},
        {3, "09 03 0361 02 01 03", AmfValue::object({{"a", false}, {"0", true}})},
        {3, "0d 03 00 ffffffff", AmfArray{-1}},
        {3, "0a 07 43" + QByteArray("flex.messaging.io.ArrayCollection").toHex() + "09 03 01 03",
         AmfArray{true}},
    };
    for (const Case& c : cases)
        expectRead(c);
}

TEST(Amf, HostileInputFails)
{
    // Arrays that each refer `width` times to the one before.
    const auto chain = [](int length, int width) {
        // The outer array takes reference 0 and the empty one 1, so array i names the array just
        // before it by i. The width completes an eight-digit count and must stay a single digit.
        QByteArray hex =
            "0a" + QByteArray::number(length + 1, 16).rightJustified(8, '0') + "0a00000000";
        for (int i = 1; i <= length; ++i)
            hex += "0a0000000" + QByteArray::number(width) +
                   ("07" + QByteArray::number(i, 16).rightJustified(4, '0')).repeated(width);
        return hex;
    };
    // Shows that a short chain is accepted, so the longer ones below fail for their size and not
    // for using references.
    ASSERT_TRUE(decode(0, QByteArray::fromHex(chain(5, 2))));
    // Expanded as a tree, chain(40, 2) would hold 2^40 empty arrays, and chain(100, 1) is 100
    // levels deep. Other cases claim far more than they carry: fffffff3 announces 33,554,431
    // members.
    const std::pair<int, QByteArray> cases[] = {
        {0, QByteArray("0a00000001").repeated(100000) + "05"},
        {3, QByteArray("090301").repeated(100000) + "01"},
        {0, chain(40, 2)},
        {0, chain(100, 1)},
        {0, "0a ffffffff 05"},
        {0, "0c ffffffff 61"},
        {3, "0c ffffffff 61"},
        {3, "0a fffffff3 01 01"},
        {0, "07 0000"},
        {3, "06 02"},
        {3, "0a 01"},
        {3, "0a 07 0358"},
        {0, "7f"},
    };
    for (const auto& [version, hex] : cases)
        EXPECT_FALSE(decode(version, QByteArray::fromHex(hex))) << hex.left(40).constData();
}

} // namespace

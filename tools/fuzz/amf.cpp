// AMF from a broker or a media server. The first byte chooses a remoting packet, a run of AMF0
// values or a run of AMF3 values. Whatever reads must also write, and read back as it was written.

#include "platform/net/AmfPacket.h"
#include "platform/net/AmfReader.h"
#include "platform/net/AmfWriter.h"

#include <cstdlib>

namespace {

enum class Form { Packet, Amf0, Amf3 };

AmfArray readAll(const QByteArray& bytes, Form form)
{
    AmfReader reader(bytes);
    AmfArray values;
    while (!reader.atEnd())
        values.push_back(form == Form::Amf0 ? reader.readAmf0() : reader.readAmf3());
    return values;
}

QByteArray writeAll(const AmfArray& values, Form form)
{
    AmfWriter writer;
    for (const AmfValue& value : values)
        form == Form::Amf0 ? writer.writeAmf0(value) : writer.writeAmf3(value);
    return writer.bytes();
}

// What the remoting client looks at in an answer.
void inspect(const std::vector<AmfMessage>& messages)
{
    for (const AmfMessage& message : messages) {
        (void)message.body.className();
        (void)message.body["headers"]["DSId"].toString();
        (void)message.body["body"][0]["faultString"].toString();
    }
}

// Values are compared by their encoding, since NaN differs from itself. The writer spells out what
// the input referred to, so a large encoding may hold more values than a reader accepts; a smaller
// one cannot, since every value takes a byte.
void checkRoundTrip(const AmfArray& values, Form form)
{
    const QByteArray written = writeAll(values, form);
    if (written.size() >= AmfReader::MAX_VALUES)
        return;
    if (writeAll(readAll(written, form), form) != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const auto form = Form(data[0] % 3);
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    if (form == Form::Packet) {
        if (const auto messages = readAmfPacket(bytes)) {
            inspect(*messages);
            if (readAmfPacket(writeAmfPacket(*messages))
                    .value_or(std::vector<AmfMessage>())
                    .size() != messages->size())
                std::abort();
        }
        return 0;
    }
    checkRoundTrip(readAll(bytes, form), form);
    return 0;
}

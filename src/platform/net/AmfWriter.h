// Encodes values as AMF0 or AMF3, and the big-endian fields around them.
#pragma once

#include "platform/net/AmfValue.h"

#include <QHash>

class AmfWriter {
public:
    /// Bytes, which AMF0 lacks, go out as embedded AMF3.
    void writeAmf0(const AmfValue& value);
    void writeAmf3(const AmfValue& value);
    /// The AMF0 marker that switches to AMF3, and the value.
    void writeEmbeddedAmf3(const AmfValue& value);

    void writeU8(quint8 value);
    void writeU16(quint16 value);
    void writeU32(quint32 value);
    void writeShortString(const QString& text);
    void writeRaw(const QByteArray& bytes) { _bytes += bytes; }

    const QByteArray& bytes() const { return _bytes; }

private:
    template <class Marker>
    void mark(Marker marker)
    {
        writeU8(quint8(marker));
    }
    void writeDouble(double value);
    void writeU29(quint32 value);
    void writeString3(const QString& text);
    void writeNumber3(double value);
    void writeObject3(const AmfValue& object);

    QByteArray _bytes;
    QHash<QString, quint32> _strings;
};

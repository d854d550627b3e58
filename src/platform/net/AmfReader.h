// Decodes AMF0 and AMF3 from a peer that is not trusted. Truncated, unknown, too deep or too large
// input sets failed(); from then on every read gives an empty value.
#pragma once

#include "platform/net/AmfMarkers.h"
#include "platform/net/AmfValue.h"

#include <QStringList>

#include <functional>

class AmfReader {
public:
    static constexpr int MAX_DEPTH = 64;
    /// Counting every use of a reference, so that a few bytes cannot stand for a vast tree.
    static constexpr qint64 MAX_VALUES = 1'000'000;

    explicit AmfReader(QByteArray bytes) : _bytes(std::move(bytes)) {}

    /// Associative arrays read as objects, vectors and the standard collections as arrays, XML as
    /// text. A reference to a value that encloses it reads as null.
    AmfValue readAmf0();
    AmfValue readAmf3();

    quint8 readU8();
    quint16 readU16();
    quint32 readU32();
    QString readShortString();
    /// Each message of a packet has reference tables of its own.
    void forgetReferences();

    bool atEnd() const { return _failed || _position == _bytes.size(); }
    bool failed() const { return _failed; }

private:
    struct Referent {
        AmfValue value = nullptr;
        int height = 0;
        qint64 size = 0;
    };
    struct Traits {
        QString className;
        QStringList sealed;
        bool dynamic = false;
        bool external = false;
    };
    using Table = std::vector<Referent>;

    AmfValue fail();
    bool count(qint64 values);
    QByteArray take(qint64 size);
    double readDouble();
    AmfValue readDate();
    AmfValue nested(Table& table, const std::function<AmfValue()>& read);
    AmfValue referenced(const Table& table, quint32 index);
    AmfArray readItems(quint32 count, const std::function<AmfValue()>& read);

    AmfValue readMembers0(const QString& className);

    quint32 readU29();
    QString readString3();
    AmfValue readInline3(Amf3Marker marker, quint32 header);
    void readDynamicMembers3(AmfMembers& members);
    AmfValue readArray3(quint32 count);
    AmfValue readVector3(Amf3Marker marker, quint32 count);
    Traits readTraits(quint32 header);
    AmfValue readObject3(const Traits& traits);
    AmfValue readExternal(const QString& className);
    void readFlaggedFields(AmfMembers& members, const std::vector<QStringList>& names);

    QByteArray _bytes;
    qsizetype _position = 0;
    bool _failed = false;
    int _depth = 0;
    int _deepest = 0;
    qint64 _values = 0;
    Table _objects0;
    Table _objects3;
    QStringList _strings;
    std::vector<Traits> _traits;
};

// The unit that RTMP carries, and the remote calls among them.
#pragma once

#include "platform/net/AmfValue.h"

#include <optional>

struct RtmpMessage {
    enum Type : quint8 {
        SetChunkSize = 1,
        Abort = 2,
        Acknowledgement = 3,
        UserControl = 4,
        WindowSize = 5,
        PeerBandwidth = 6,
        Audio = 8,
        Video = 9,
        Amf3Command = 17,
        Data = 18,
        Command = 20,
        Aggregate = 22,
    };
    enum UserEvent : quint16 { SetBufferLength = 3, PingRequest = 6, PingResponse = 7 };

    quint8 type = 0;
    quint32 streamId = 0;
    quint32 timestamp = 0; ///< milliseconds
    QByteArray payload;

    static RtmpMessage control(Type type, quint32 value);
    static RtmpMessage userControl(UserEvent event, std::initializer_list<quint32> values);

    /// The messages that an aggregate holds, up to the first one that is cut short.
    std::vector<RtmpMessage> unpackAggregate() const;

    bool operator==(const RtmpMessage&) const = default;
};

struct RtmpCommand {
    QString name;
    /// Pairs an answer with its call; 0 when no answer is wanted.
    double transaction = 0;
    AmfArray arguments = {};
    /// Null in everything but "connect" and its answer.
    AmfValue properties = nullptr;

    /// Nothing when the message is no command, or a malformed one.
    static std::optional<RtmpCommand> from(const RtmpMessage& message);
    RtmpMessage toMessage(quint32 streamId = 0) const;

    /// Undefined when there are not that many.
    AmfValue argument(std::size_t index) const;
};

/// An unsigned number of up to four bytes. Bytes beyond the end read as 0.
quint32 readBigEndian(QByteArrayView bytes, qsizetype offset, int size);
void appendBigEndian(QByteArray& bytes, quint32 value, int size);

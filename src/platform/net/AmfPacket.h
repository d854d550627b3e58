// The envelope in which remoting calls and their answers travel over HTTP.
#pragma once

#include "platform/net/AmfValue.h"

#include <optional>

inline constexpr char AMF_CONTENT_TYPE[] = "application/x-amf";

struct AmfMessage {
    QString target;   // of an answer: the call's `response` and "/onResult" or "/onStatus"
    QString response; // of a call: "/" and its serial number
    AmfValue body;
};

QByteArray writeAmfPacket(const std::vector<AmfMessage>& messages);
/// Nothing for a malformed packet. Its headers are skipped.
std::optional<std::vector<AmfMessage>> readAmfPacket(const QByteArray& bytes);

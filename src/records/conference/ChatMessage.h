#pragma once

#include <QString>

#include <memory>

/// One entry of a conference's chat. It never changes, and its texts are plain.
struct ChatMessage {
    QString user;
    /// As its sender wrote it.
    QString date;
    QString text;
};

using ChatMessagePtr = std::shared_ptr<const ChatMessage>;

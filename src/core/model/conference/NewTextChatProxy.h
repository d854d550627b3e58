#pragma once

#include "platform/base/Collection.h"
#include "platform/bus/Proxy.h"
#include "records/conference/ChatMessage.h"
#include "records/core/IClearable.h"

class AmfValue;

/// The chat of the running conference, or of the last one until the next begins.
class NewTextChatProxy : public Proxy, public IClearable {
public:
    static constexpr Word NAME{"NewTextChatProxy"};

    NewTextChatProxy() : Proxy(NAME) {}

    /// Newest first.
    const CollectionPtr<ChatMessagePtr>& messages() const { return _messages; }
    /// Takes a chat record, sent or received, and ignores anything else.
    void incomingMessage(const AmfValue& letter);
    void clear() override { _messages->clear(); }

private:
    const CollectionPtr<ChatMessagePtr> _messages = makeCollection<ChatMessagePtr>();
};

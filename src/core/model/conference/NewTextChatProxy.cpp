/*
 * Turns a received chat letter into a message, puts it at the front of the list and then announces
 * it, ignoring values that are not objects.
 */
#include "core/model/conference/NewTextChatProxy.h"

#include "core/notifications/MediaNotification.h"
#include "platform/net/AmfValue.h"

void NewTextChatProxy::incomingMessage(const AmfValue& letter)
{
    if (letter.type() != AmfValue::Type::Object)
        return;
    const ChatMessage message{letter["user"].toString(), letter["date"].toString(),
                              letter["text"].toString()};
    _messages->insert(0, std::make_shared<ChatMessage>(message));
    sendNotification(MediaNotification::NEW_CHAT_MESSAGE, message);
}

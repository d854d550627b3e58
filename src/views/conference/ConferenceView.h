// What the phone and the tablet conference screens share: the state of the connection, the two
// videos and the chat.
#pragma once

#include "platform/ui/List.h"
#include "records/Fwd.h"
#include "records/conference/ChatMessage.h"
#include "views/core/TypedView.h"
#include "views/renderers/LIRenderer.h"

class Camera;
class TextInput;
class VideoDisplay2;

/// One chat message under its sender and time. It is never marked as selected.
class TextChatListREnderer : public ItemRenderer<ChatMessagePtr> {
public:
    static constexpr int PADDING = 2;

    TextChatListREnderer();

    void showItem() override;

private:
    Label* _user;
    Label* _date;
    Label* _text;
};

/// Raises SEND_MESSAGE.
class ConferenceView : public TypedView {
public:
    VideoDisplay2* const myVideoDisplay;
    VideoDisplay2* const userVideoDisplay;

    /// Shows the wait, the conference, or why there is none.
    void setMediaStatus(const QString& status, const QString& information);
    void setChatListData(CollectionPtr<ChatMessagePtr> messages);
    void setCamera(const std::shared_ptr<Camera>& camera);
    void setUserInfo(const UserNetPtr& participant);

    /// The title becomes the group's.
    void setGroup(const GroupPtr& group);
    virtual void setAudioEnabled(bool enabled) = 0;
    virtual void setVideoEnabled(bool enabled) = 0;

protected:
    explicit ConferenceView(Word type);

    /// Lays the screen out around `conference`, which holds the next two.
    void setConference(QWidget* conference);

    /// The participant's video with the user's own in a corner.
    Box* _videoG = nullptr;
    Box* _chatG = nullptr;

private:
    void buildVideos();
    void buildChat();
    void sendMessage();

    List<ChatMessagePtr>* _chatList;
    TextInput* _messageText;
    Label* _infoLabel;
    /// What an error means, over the media server's word for it in `_infoLabel`.
    Label* _reasonLabel;
    Box* _parts = nullptr;
    QWidget* _connectingGroup = nullptr;
    QWidget* _infoGroup = nullptr;
    QWidget* _conferenceGroup = nullptr;
};

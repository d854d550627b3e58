#include "views/conference/ConferenceView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/conference/UserNetInfo.h"
#include "records/groups/GroupInfo.h"
#include "views/conference/VideoDisplays.h"
#include "views/core/Notices.h"

using namespace Theme;

namespace {

/// The share of the video area's sides that the user's own picture takes.
constexpr int OWN_PERCENT_UPRIGHT = 25;
constexpr int OWN_PERCENT_SIDEWAYS = 30;
constexpr Icon NO_CONNECTION{"phone_disabled", 40, 40};

// The media server's words name the event; the user needs to know what it means.
QString reasonOf(const QString& code)
{
    if (code.endsWith(".Closed"))
        return "The conference was cut off.";
    if (code.endsWith(".Rejected"))
        return "The conference server turned the connection down.";
    if (code.endsWith("Failed"))
        return "The conference server could not be reached.";
    return "The conference has stopped.";
}

} // namespace

TextChatListREnderer::TextChatListREnderer()
    : _user((new Label({}, Label::Small, Overflow::Elide))->setBold(true)->setColor(accent())),
      _date(new Label({}, Label::Caption, Overflow::Elide)),
      _text(new Label({}, Label::Body, Overflow::Wrap))
{
    setAutoDrawBackground(false);
    fill(this, column({row({cell(_user).shrink(), grow(_date)})->gap(dp(SPACE_S)), _text})
                   ->gap(dp(PADDING))
                   ->padding(dp(SPACE_S + PADDING), dp(SPACE_XS + PADDING)));
}

void TextChatListREnderer::showItem()
{
    _user->setText(item()->user);
    _date->setText(item()->date);
    _text->setText(item()->text);
}

ConferenceView::ConferenceView(Word type)
    : TypedView(type), myVideoDisplay(new VideoDisplay2(ORGANIZER_PH)),
      userVideoDisplay(new VideoDisplay2(GUEST_PH)), _chatList(new List<ChatMessagePtr>),
      _messageText(new TextInput("Message")), _infoLabel(Notices::message("infoLabel")),
      _reasonLabel(Notices::message("reasonLabel"))
{
    setGroup(nullptr);
    buildVideos();
    buildChat();
}

void ConferenceView::buildVideos()
{
    myVideoDisplay->named("myVideoDisplay")->background(RAISED, dp(RADIUS));
    userVideoDisplay->named("userVideoDisplay");
    _videoG = stack({userVideoDisplay, cell(myVideoDisplay).align(Align::End, Align::End)});
    onOrientation([this](bool portrait) {
        const int percent = portrait ? OWN_PERCENT_UPRIGHT : OWN_PERCENT_SIDEWAYS;
        cell(myVideoDisplay).widthPercent(percent).heightPercent(percent);
    });
}

void ConferenceView::buildChat()
{
    _chatList->setObjectName("chatList");
    _chatList->setSelectable(false);
    _chatList->setItemRenderer<TextChatListREnderer>();
    _chatList->setEmptyText("No messages yet");
    _messageText->onEnter([this] { sendMessage(); });
    auto* send = (new IconButton(Icon{"send"}, "Send"))->onClick([this] { sendMessage(); });
    // The field stands where the newest message appears.
    _chatG = column({row({grow(_messageText), send})->gap(dp(SPACE_XS)), grow(_chatList)})
                 ->gap(dp(SPACE_XS))
                 ->padding(dp(SPACE_S))
                 ->background(SURFACE, dp(RADIUS));
}

void ConferenceView::setConference(QWidget* conference)
{
    auto* sign = (new Picture(NO_CONNECTION))->setColor(MUTED);
    setContent(
        _parts = stack({
            _connectingGroup = Notices::page(Notices::busy("Connecting…")),
            _infoGroup = Notices::page(column({sign, _reasonLabel, _infoLabel})->gap(dp(SPACE_M))),
            _conferenceGroup = conference,
        }));
    _parts->showOnly(_connectingGroup);
}

void ConferenceView::setMediaStatus(const QString& status, const QString& information)
{
    if (status == NetworkStatus::CONNECTING) {
        _parts->showOnly(_connectingGroup);
    } else if (status == NetworkStatus::CONNECTED) {
        _parts->showOnly(_conferenceGroup);
    } else if (NetworkStatus::confirmStatus(status)) {
        const bool failed = status == NetworkStatus::ERROR;
        _infoLabel->setText(failed ? information : "Disconnected")->setColor(failed ? MUTED : TEXT);
        _reasonLabel->setText(reasonOf(information));
        setShown(_reasonLabel, failed);
        _parts->showOnly(_infoGroup);
    }
}

void ConferenceView::setChatListData(CollectionPtr<ChatMessagePtr> messages)
{
    _chatList->setDataProvider(std::move(messages));
}

void ConferenceView::setCamera(const std::shared_ptr<Camera>& camera)
{
    myVideoDisplay->attachCamera(camera);
}

void ConferenceView::setUserInfo(const UserNetPtr& participant)
{
    userVideoDisplay->showParticipant(participant);
}

void ConferenceView::setGroup(const GroupPtr& group)
{
    setTitle(group ? group->title.get() : "Conference");
}

void ConferenceView::sendMessage()
{
    const QString text = _messageText->text();
    if (text.isEmpty())
        return;
    bubbleEvent(this, ViewEvent::SEND_MESSAGE, {}, text);
    _messageText->clear();
    _chatList->setScrollPosition(0);
}

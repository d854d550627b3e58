#include "views/conference/ConferenceStartupViews.h"

#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "views/core/Notices.h"

ConferenceStartupView::ConferenceStartupView(Word type, Button* backToChatButton)
    : TypedView(type), _backToChatButton(backToChatButton),
      _picture((new Picture)->setColor(Theme::accent()))
{
    auto* start = new Button("Start a Conference", Skins::primary);
    start->onClick([this] { dispatchEvent(this, ViewEvent::START); });
    setContent(
        Notices::page(column({_picture, start, _backToChatButton})->gap(dp(Theme::SPACE_M))));
    setHasSession(false);
}

void ConferenceStartupView::setHasSession(bool hasSession)
{
    _hasSession = hasSession;
    _picture->setArt(hasSession ? EXISTENT_CHAT_SESSION_ICON : CHAT_SESSION_ICON);
    if (_backToChatButton)
        _backToChatButton->setVisible(hasSession);
}

ConferenceStartupViewMaxi::ConferenceStartupViewMaxi()
    : ConferenceStartupView(TYPE, new Button("Back to Conference"))
{
    setTitle("Conference");
    _backToChatButton->onClick([this] { dispatchEvent(this, ViewEvent::BACK); });
}

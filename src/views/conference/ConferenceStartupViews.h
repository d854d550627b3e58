// The screens that offer to start a conference. Nothing opens them.
#pragma once

#include "platform/ui/Art.h"
#include "views/core/TypedView.h"

class Button;
class Picture;

/// Raises START.
class ConferenceStartupView : public TypedView {
public:
    static constexpr Art CHAT_SESSION_ICON{"video_call", 96, 96};
    static constexpr Art EXISTENT_CHAT_SESSION_ICON{"groups", 96, 96};

    bool hasSession() const { return _hasSession; }
    void setHasSession(bool hasSession);

protected:
    /// `backToChatButton` shows during a session, and may be null.
    ConferenceStartupView(Word type, Button* backToChatButton);

    Button* const _backToChatButton;

private:
    Picture* _picture;
    bool _hasSession = false;
};

class ConferenceStartupViewMini : public ConferenceStartupView {
public:
    static constexpr Word TYPE{"ConferenceStartupViewMini"};

    ConferenceStartupViewMini() : ConferenceStartupView(TYPE, nullptr) {}
};

/// Also raises BACK, for the way back into a running conference.
class ConferenceStartupViewMaxi : public ConferenceStartupView {
public:
    static constexpr Word TYPE{"ConferenceStartupViewMaxi"};

    ConferenceStartupViewMaxi();
};

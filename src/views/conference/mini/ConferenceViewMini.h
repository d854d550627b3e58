// The phone's conference screen, and its list of the other participants.
#pragma once

#include "views/conference/ConferenceView.h"

class Picture;

class ConferenceViewMini : public ConferenceView {
public:
    static constexpr Word TYPE{"ConferenceViewMini"};

    ConferenceViewMini();

    void setAudioEnabled(bool enabled) override;
    void setVideoEnabled(bool enabled) override;

private:
    Picture* _audioEnabledIcon;
    Picture* _videoEnabledIcon;
};

/// Raises CHANGE when the user picks another participant.
class UserListViewMini : public TypedView {
public:
    static constexpr Word TYPE{"UserListViewMini"};

    UserListViewMini();

    List<UserNetPtr>* const miniaturesList;

    void setListData(const CollectionPtr<UserNetPtr>& participants);

private:
    Label* _numUsersLabel;
    Subscription _counting;
};

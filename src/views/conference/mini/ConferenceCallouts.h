// The callouts in the action bars of the phone's conference screen and group list.
#pragma once

#include "platform/base/Word.h"
#include "platform/ui/Callout.h"

class Label;
class ToggleSwitch;
template <class T>
class List;

/// The group's name, the switches of the user's own sound and video, and a way in or out. Raises
/// CHANGE with the info "audio" or "video", and MODE_CHANGE.
class MediaInfoCalloutButton : public CalloutButton {
public:
    static constexpr Word AUDIO{"audio"};
    static constexpr Word VIDEO{"video"};
    static constexpr Word NO_GROUP{"---"};

    MediaInfoCalloutButton();

    bool streamAudio() const;
    void setStreamAudio(bool on);
    bool streamVideo() const;
    void setStreamVideo(bool on);
    QString groupName() const;
    void setGroupName(const QString& name);
    bool connected() const { return _connected; }
    void setConnected(bool connected);

private:
    ToggleSwitch* makeSwitch(const QString& caption, Word medium);

    Label* _groupName;
    ToggleSwitch* _audioSw;
    ToggleSwitch* _videoSw;
    Button* _actionBut;
    bool _connected = false;
};

/// Offers the own and the shared groups. Raises SELECTION_REQUEST with the chosen `GroupMode`.
class GroupModeCallout : public CalloutButton {
public:
    GroupModeCallout();

    /// Empty while no row is selected.
    QString currentValue() const;
    /// A word that no row has changes nothing.
    void setCurrentValue(const QString& mode);

private:
    List<QString>* _list;
};

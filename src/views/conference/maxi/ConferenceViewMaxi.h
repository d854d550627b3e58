// The tablet's conference screen, which also names the study in view and leads to the viewer.
#pragma once

#include "platform/ui/Callout.h"
#include "platform/ui/Events.h"
#include "views/conference/ConferenceView.h"

/// Drops down the participants as live tiles, which exist only while it is open. Bubbles CHANGE
/// with the one that is picked.
class RemoteUserListCallout : public CalloutButton {
public:
    RemoteUserListCallout();

    void setDataProvider(CollectionPtr<UserNetPtr> participants);
    /// -1 for none.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

private:
    void activate() override;

    List<UserNetPtr>* _miniaturesList;
    CollectionPtr<UserNetPtr> _participants;
    int _selectedIndex = -1;
};

/// Also raises ENABLE_AUDIO and its three siblings, CHANGE and GO_TO_VIEWER.
class ConferenceViewMaxi : public ConferenceView, public IDemoView {
public:
    static constexpr Word TYPE{"ConferenceViewMaxi"};

    ConferenceViewMaxi();

    void setAudioEnabled(bool enabled) override;
    void setVideoEnabled(bool enabled) override;
    void setRemoteUserList(CollectionPtr<UserNetPtr> participants);
    void setSelectedRemoteUser(int index) { _remoteUsersCallout->setSelectedIndex(index); }
    void setSuperUserIsNotConnected(bool missing);
    void setStudy(const StudyPtr& study);
    void setUserType(const QString& type);

    bool isDemo() const override { return _demo; }
    void setDemo(bool demo) override;

private:
    QWidget* buildStudyBar();
    QWidget* buildControls();
    Button* button(const QString& caption, const Icon& icon, Skin skin, Event<> event);
    void showStudy();

    RemoteUserListCallout* _remoteUsersCallout;
    Label* _studyLabel;
    Label* _patientLabel;
    Label* _studyWarningLabel;
    Label* _superUserWarningLabel;
    Button* _enableAudioButton = nullptr;
    Button* _disableAudioButton = nullptr;
    Button* _enableVideoButton = nullptr;
    Button* _disableVideoButton = nullptr;
    StudyPtr _study;
    bool _presenting = false;
    bool _demo = false;
};

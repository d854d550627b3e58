// Give the conference and group screens their mediators and action bars, and keep the bar's
// controls in step with the connection.
#pragma once

#include "core/view/core/NavigatorMediatorBase.h"

class Button;
class MediaInfoCalloutButton;

class ConferenceNavigatorMediator : public NavigatorMediatorBase {
protected:
    using NavigatorMediatorBase::NavigatorMediatorBase;

    void onRegister() override;
    void init() override;
    /// `running` while connecting or connected.
    virtual void showSession(bool running) = 0;

    Button* _backButton = nullptr;
    /// Ends a running conference, or joins the last one again.
    Button* _chatBut = nullptr;
    Button* _menuButton = nullptr;
};

class ConferenceNavigatorMediatorMaxi : public ConferenceNavigatorMediator {
public:
    static constexpr Word NAME{"ConferenceNavigatorMediatorMaxi"};

    explicit ConferenceNavigatorMediatorMaxi(ViewNavigator* navigator)
        : ConferenceNavigatorMediator(NAME, navigator)
    {
    }

private:
    void init() override;
    void initGroups();
    void showSession(bool running) override;
};

class ConferenceNavigatorMediatorMini : public ConferenceNavigatorMediator {
public:
    static constexpr Word NAME{"ConferenceNavigatorMediatorMini"};

    explicit ConferenceNavigatorMediatorMini(ViewNavigator* navigator)
        : ConferenceNavigatorMediator(NAME, navigator)
    {
    }

private:
    void init() override;
    void initMediaSettings();
    void initGroups();
    void updateDeleteGroupButton();
    void showSession(bool running) override;

    Button* _toConferenceBut = nullptr;
    Button* _toMembersBut = nullptr;
    MediaInfoCalloutButton* _settingsBut = nullptr;
    Button* _deleteGroupButton = nullptr;
    QString _editedGroupId;
};

// The mediators of the main menus: they turn a tile's event into the opening of its feature.
#pragma once

#include "core/view/core/ViewMediatorBase.h"

struct PopUpResult;

class MainMenuViewMaxiMediator : public ViewMediatorBase {
public:
    static constexpr Word NAME{"MainMenuViewMaxiMediator"};

    explicit MainMenuViewMaxiMediator(View* menu, Word name = NAME) : ViewMediatorBase(name, menu)
    {
    }

    // For a pop-up of time intervals, which closes with the chosen one.
    void onCompletedPatientsTIMenuClosed(const PopUpResult& result);
    void onScheduledPatientsTIMenuClosed(const PopUpResult& result);

protected:
    void configView() override;

    virtual void onViewSettings();
    virtual void onGoToViewer();
    virtual void onViewSharedStudyList();

private:
    void onViewLogout();
    void openPatientList(Notification<> open);
};

class MainMenuViewMiniMediator : public MainMenuViewMaxiMediator {
public:
    static constexpr Word NAME{"MainMenuViewMiniMediator"};

    explicit MainMenuViewMiniMediator(View* menu) : MainMenuViewMaxiMediator(menu, NAME) {}

private:
    void onViewSettings() override;
    void onGoToViewer() override;
    void onViewSharedStudyList() override;
};

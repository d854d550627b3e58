#pragma once

#include "core/view/core/NavigatorMediatorBase.h"

/// Gives the menus, worklists, reports and the simple search of both layout families their
/// mediators. These screens fill the action bar themselves.
class MainViewNavigatorMediator : public NavigatorMediatorBase {
public:
    static constexpr Word NAME{"MainViewNavigatorMediator"};

    explicit MainViewNavigatorMediator(ViewNavigator* navigator)
        : NavigatorMediatorBase(NAME, navigator)
    {
    }

private:
    void init() override;
};

#pragma once

#include "core/view/core/NavigatorMediatorBase.h"

class Button;

/// Gives the tablet screens of the viewer side their mediators and their action bars.
class ViewerNavigatorMediatorMaxi : public NavigatorMediatorBase {
public:
    static constexpr Word NAME{"ViewerNavigatorMediatorMaxi"};

    explicit ViewerNavigatorMediatorMaxi(ViewNavigator* navigator)
        : NavigatorMediatorBase(NAME, navigator)
    {
    }

private:
    void init() override;
    void initGuides();
    void initSearch();

    Button* _backButton = nullptr;
    Button* _menuButton = nullptr;
};

#pragma once

#include "core/view/core/NavigatorMediatorBase.h"

class Button;
class PageListCalloutButton;

/// Gives the phone screens of the viewer side their mediators and their action bars.
class ViewerNavigatorMediatorMini : public NavigatorMediatorBase {
public:
    static constexpr Word NAME{"ViewerNavigatorMediatorMini"};

    explicit ViewerNavigatorMediatorMini(ViewNavigator* navigator)
        : NavigatorMediatorBase(NAME, navigator)
    {
    }

private:
    void init() override;
    void initSearch();
    void initPageChooser();

    Button* _backButton = nullptr;
    Button* _menuButton = nullptr;
    PageListCalloutButton* _pageChooser = nullptr;
};

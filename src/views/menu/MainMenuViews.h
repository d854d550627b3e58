// The main menus: a generic and a branded design, each for phones and tablets.
#pragma once

#include "platform/ui/Art.h"
#include "views/core/TypedView.h"

/// Marks a main menu. A tap on a tile raises that feature's ViewEvent on the screen.
class IMainMenuView {
public:
    virtual ~IMainMenuView() = default;
};

class MainMenuView : public TypedView, public IMainMenuView {
protected:
    explicit MainMenuView(Word type);
};

/// A framed square of three by three cells.
class MainMenuViewMaxi : public MainMenuView {
public:
    static constexpr Word TYPE{"MainMenuViewMaxi"};
    MainMenuViewMaxi();

protected:
    void resizeEvent(QResizeEvent*) override { updateMenuItemsSize(); }

private:
    void updateMenuItemsSize();

    Box* _tiles;
    Box* _frame;
};

/// Two squares a row, scrolled where they do not fit.
class MainMenuViewMini : public MainMenuView {
public:
    static constexpr Word TYPE{"MainMenuViewMini"};
    MainMenuViewMini();

protected:
    void resizeEvent(QResizeEvent*) override { updateMenuItemsSize(); }

private:
    void updateMenuItemsSize();

    Box* _tiles;
};

/// Outlined tiles, each with a line of text under it, below a logo that shows only upright.
class BrandedMainMenuView : public MainMenuView {
protected:
    BrandedMainMenuView(Word type, bool tablet, Art::Draw drawLogo);
};

class MainMenuKORVAViewMaxi : public BrandedMainMenuView {
public:
    static constexpr Word TYPE{"MainMenuViewMaxi2"};
    MainMenuKORVAViewMaxi();
};

class MainMenuTaniXViewMaxi : public BrandedMainMenuView {
public:
    static constexpr Word TYPE = MainMenuKORVAViewMaxi::TYPE;
    MainMenuTaniXViewMaxi();
};

class MainMenuKORVAViewMini : public BrandedMainMenuView {
public:
    static constexpr Word TYPE{"MainMenuKORVAViewMini"};
    MainMenuKORVAViewMini();
};

class MainMenuTaniXViewMini : public BrandedMainMenuView {
public:
    static constexpr Word TYPE{"MainMenuTaniXViewMini"};
    MainMenuTaniXViewMini();
};

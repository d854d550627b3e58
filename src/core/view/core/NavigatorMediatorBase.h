#pragma once

#include "core/facade/ApplicationFacade.h"
#include "core/view/core/Navigation.h"
#include "platform/ui/ViewNavigator.h"

/// Watches screens arrive on a navigator and leave it, and gives each screen of the types that it
/// has bound a mediator for as long as it is on display.
class NavigatorMediatorBase : public Mediator {
public:
    NavigatorMediatorBase(QString name, ViewNavigator* navigator);

protected:
    /// Runs after the screen's mediator has been registered, usually to fill the action bar.
    using Setup = std::function<void()>;

    ViewNavigator* navigator() const { return _navigator; }
    /// The type of the screen on display; empty when there is none or it has none.
    QString activeViewType() const;
    /// Puts these controls into the navigation area of the action bar, and empties its action area.
    void setBar(const Widgets& controls);

    /// Screens of this type get an M, constructed with the screen as a `Screen*`. That may be a
    /// contract, for a type that several classes share.
    template <class M, class Screen = View>
    void bind(Word type = Screen::TYPE, Setup setup = {})
    {
        const auto make = [](View* view) -> std::shared_ptr<Mediator> {
            auto* screen = dynamic_cast<Screen*>(view);
            if (!screen)
                throw std::invalid_argument("A screen lacks the contract that its mediator needs");
            return std::make_shared<M>(screen);
        };
        _bindings[type] = {make, std::move(setup)};
    }

    template <class M, class Screen>
    void bind(Setup setup)
    {
        bind<M, Screen>(Screen::TYPE, std::move(setup));
    }

    /// For a screen that needs no mediator.
    void bind(Word type, Setup setup) { _bindings[type] = {nullptr, std::move(setup)}; }

    void onRegister() override { init(); }
    // Overrides of these three call the base first.
    virtual void init();
    virtual void onViewAdd(View* view);
    virtual void onViewRemove(View* view);

private:
    struct Binding {
        std::shared_ptr<Mediator> (*makeMediator)(View*);
        Setup setup;
    };

    ViewNavigator* _navigator;
    std::map<QString, Binding> _bindings;
    std::optional<QString> _screenMediatorName;
};

#pragma once

#include "platform/bus/Mediator.h"

class Main;
class ViewNavigator;

namespace ViewService {
/// Screens change without animation.
inline constexpr std::nullptr_t defaultTransition = nullptr;
} // namespace ViewService

/// The mediator of the root object. It builds the one navigator, registers the mediators that watch
/// it, and shows the messages that are sent to the user.
class ApplicationMediator2 : public Mediator {
public:
    static constexpr Word NAME{"ApplicationMediator2"};

    explicit ApplicationMediator2(Main& root) : Mediator(NAME), _root(root) {}

    Main& application() const { return _root; }
    ViewNavigator* mainNavigator() const { return _navigator; }

private:
    void onRegister() override;
    void preparePhone();
    void prepareTablet();
    void showMessage(const QString& text);
    void showMessageOnce(const QString& text);

    Main& _root;
    ViewNavigator* _navigator = nullptr;
};

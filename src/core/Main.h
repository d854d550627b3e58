#pragma once

#include "platform/device/Runtime.h"
#include "platform/ui/Stage.h"
#include "views/core/ScreenContracts.h"

class ApplicationFacade;
class ViewNavigator;

/// The root object: one run of the application, from the device facts to the window. Destroying it
/// leaves nothing behind.
class Main : public IAlertView {
public:
    /// Starts the application and shows its window; the first screen follows on the next turn of
    /// the event loop. `prepare` may change the device facts before anything reads them. Throws
    /// when the descriptor is unusable or its id names no edition.
    explicit Main(const LaunchOptions& options, const std::function<void(Runtime&)>& prepare = {});
    ~Main() override;

    Runtime& runtime() { return _runtime; }
    Stage& stage() { return _stage; }
    ViewNavigator& navigator();

    /// An alert that closes itself.
    void showAlert(const QString& text = {}, const QString& title = {}) override;

private:
    Runtime _runtime;
    Stage _stage;
    std::unique_ptr<ApplicationFacade> _facade;
};

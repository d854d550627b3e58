#pragma once

#include "platform/base/Signal.h"
#include "platform/base/Xml.h"
#include "platform/device/LaunchOptions.h"

#include <QObject>

#include <typeindex>

class QUrl;

/// The device as one run of the application sees it. One exists at a time, and whatever lasts for
/// "the whole run" hangs on it, so that destroying it leaves nothing behind.
class Runtime {
public:
    /// Throws std::runtime_error when the descriptor is unusable.
    explicit Runtime(LaunchOptions options = {});
    Runtime(const Runtime&) = delete;
    ~Runtime();

    static Runtime& current();
    static bool exists();

    const LaunchOptions& options() const { return _options; }
    /// The descriptor's root element, with the id of `--app-id` applied.
    const Xml& descriptor() const { return _descriptor; }

    /// The run's one object of this type: built on first use, destroyed newest first.
    template <class T>
    static T& service()
    {
        return *static_cast<T*>(current().findService(
            typeid(T), []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
    }

    /// A platform code ("LNX", "WIN", "MAC", "AND" or "IOS"), a blank and the toolkit's version.
    QString version;
    bool isDebugger = false;
    /// Opens an address in the device's browser.
    std::function<void(const QUrl&)> openInBrowser;
    /// The application is sent to the background or is about to quit.
    Signal<> suspending;

private:
    void* findService(std::type_index type, std::shared_ptr<void> (*create)());

    LaunchOptions _options;
    Xml _descriptor;
    QObject _connections;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _services;
};

/*
 * Holds the state of one run: the launch options, the descriptor, the services and a process-wide
 * pointer through which other code finds them. The constructor loads the descriptor before it sets
 * that pointer, so a bad descriptor leaves no runtime behind. Services are built when first asked
 * for and are taken down by the destructor.
 */
#include "platform/device/Runtime.h"

#include "platform/device/Storage.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include <stdexcept>

namespace {

Runtime* currentRuntime = nullptr;

QString platformCode()
{
    const QHash<QString, QString> codes{
        {"android", "AND"}, {"ios", "IOS"}, {"macos", "MAC"}, {"windows", "WIN"}};
    // On Linux the product type names the distribution, so that system is told by its kernel
    // instead. Android also has a Linux kernel, but the table has already matched it.
    return codes.value(QSysInfo::productType(), QSysInfo::kernelType() == "linux" ? "LNX" : "");
}

Xml loadDescriptor(const LaunchOptions& options)
{
    const auto text = Storage::readPath(options.descriptor);
    const auto root = text ? Xml::parse(*text) : std::nullopt;
    if (!root || root->name().isEmpty())
        throw std::runtime_error("cannot read the descriptor " + options.descriptor.toStdString());
    Xml descriptor = *root;
    if (!options.appId.isEmpty()) {
        Xml id = descriptor.child("id");
        (id ? id : descriptor.appendChild("id")).setText(options.appId);
    }
    return descriptor;
}

} // namespace

Runtime::Runtime(LaunchOptions options)
    : version(platformCode() + ' ' + qVersion()), openInBrowser(QDesktopServices::openUrl),
      _options(std::move(options)), _descriptor(loadDescriptor(_options))
{
    // Throwing here leaves the first runtime registered, since a constructor that throws never
    // runs the destructor that clears the pointer.
    if (currentRuntime)
        throw std::logic_error("There is a runtime already");
    currentRuntime = this;

    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // With `_connections` as context, both connections end with the runtime, so the captured
        // `this` cannot dangle.
        QObject::connect(application, &QCoreApplication::aboutToQuit, &_connections,
                         [this] { suspending(); });
        QObject::connect(application, &QGuiApplication::applicationStateChanged, &_connections,
                         [this](Qt::ApplicationState state) {
                             if (state == Qt::ApplicationSuspended ||
                                 state == Qt::ApplicationHidden)
                                 suspending();
                         });
    }
}

Runtime::~Runtime()
{
    // The pointer is still set here, so a service's destructor can reach the runtime. The entry
    // leaves the list before its object is destroyed.
    while (!_services.empty()) {
        const auto newest = std::move(_services.back());
        _services.pop_back();
    }
    currentRuntime = nullptr;
}

Runtime& Runtime::current()
{
    if (!currentRuntime)
        throw std::logic_error("There is no runtime");
    return *currentRuntime;
}

bool Runtime::exists()
{
    return currentRuntime != nullptr;
}

void* Runtime::findService(std::type_index type, std::shared_ptr<void> (*create)())
{
    for (const auto& [known, service] : _services) {
        if (known == type)
            return service.get();
    }
    // Creating a service may ask for others, which are then listed before it and so outlive it.
    auto service = create();
    return _services.emplace_back(type, std::move(service)).second.get();
}

// From process start to a painted window: the client's sign-in screen against an empty Qt window.
// Each iteration starts this program again in one of two child modes, which leave at their first
// paint, so both sides pay the same loading of libraries and the same leaving.
#include "bench/Budget.h"
#include "bench/Startup.h"
#include "core/Main.h"
#include "platform/device/Application.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>
#include <string_view>

namespace {

constexpr std::string_view EMPTY_WINDOW = "empty";
constexpr std::string_view SIGN_IN = "sign-in";
constexpr QSize SCREEN{1024, 768};

/// Leaves the process once the watched widget has been painted and the paint has been flushed.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<bool(QObject*)> watched) : _watched(std::move(watched)) {}

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && _watched(object))
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return false;
    }

private:
    std::function<bool(QObject*)> _watched;
};

int emptyWindow()
{
    const Application application;
    QWidget window;
    FirstPaint painted([&](QObject* object) { return object == &window; });
    QCoreApplication::instance()->installEventFilter(&painted);
    window.resize(SCREEN);
    window.show();
    return Application::exec();
}

int signIn(const char* storage)
{
    LaunchOptions options;
    options.storage = QString::fromLocal8Bit(storage);
    options.screen = SCREEN;
    const Application application;
    FirstPaint painted([](QObject* object) { return object->objectName() == "loginText"; });
    QCoreApplication::instance()->installEventFilter(&painted);
    const Main root(options);
    return Application::exec();
}

void startUntilPainted(benchmark::State& state, std::string_view mode)
{
    for (auto _ : state) {
        const QTemporaryDir storage;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString(STARTUP_CHILD), QString::fromUtf8(mode), storage.path()});
        if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit ||
            child.exitCode() != 0) {
            child.kill();
            child.waitForFinished();
            state.SkipWithError("The child did not paint its window.");
            return;
        }
    }
}

void emptyQtWindow(benchmark::State& state)
{
    startUntilPainted(state, EMPTY_WINDOW);
}

void paintedSignIn(benchmark::State& state)
{
    startUntilPainted(state, SIGN_IN);
}

} // namespace

int runStartupChild(int argc, char** argv)
{
    const std::string_view mode = argc > 2 ? argv[2] : "";
    if (mode == EMPTY_WINDOW)
        return emptyWindow();
    if (mode == SIGN_IN && argc > 3)
        return signIn(argv[3]);
    return 2;
}

BENCHMARK(emptyQtWindow)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9);
BENCHMARK(paintedSignIn)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9);
const Budget startup("paintedSignIn", "emptyQtWindow", 3);

#include "platform/device/Application.h"

#include "platform/base/Guard.h"

namespace {

// Qt keeps references to both, and is to see none of our options.
char programName[] = "velto";
char* qtArguments[] = {programName, nullptr};

int& prepareQt()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    static int count = 1;
    return count;
}

} // namespace

Application::Application() : QApplication(prepareQt(), qtArguments)
{
    setStyle("Fusion");
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = true;
    const auto deliver = [&] { handled = QApplication::notify(receiver, event); };
    runGuarded(std::cref(deliver));
    return handled;
}

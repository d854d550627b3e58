// The entry point of every test program: Qt without a display, and its complaints as failures.
#include "platform/device/Application.h"
#include "platform/ui/Theme.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

void onQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        ADD_FAILURE() << text.toStdString();
    else if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
        std::fprintf(stderr, "%s\n", qUtf8Printable(text));
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(onQtMessage);
    const Application application;
    Theme::install();
    return RUN_ALL_TESTS();
}

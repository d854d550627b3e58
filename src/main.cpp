/*
 * Parses the launch options, builds the application and the root object, runs the event loop and
 * turns a standard exception into exit code 1.
 */
#include "core/Main.h"
#include "platform/device/Application.h"

#include <cstdio>

int main(int argc, char** argv)
{
    try {
        const LaunchOptions options = LaunchOptions::parse(argc, argv);
        const Application application;
        // Declared after the application, so it is destroyed before it.
        const Main root(options);
        return Application::exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velto: %s\n", error.what());
        return 1;
    }
}

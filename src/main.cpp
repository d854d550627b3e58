#include "platform/device/Application.h"
#include "platform/device/Runtime.h"

#include <cstdio>

int main(int argc, char** argv)
{
    try {
        const LaunchOptions options = LaunchOptions::parse(argc, argv);
        const Application application;
        const Runtime runtime(options);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velto: %s\n", error.what());
        return 1;
    }
}

/*
 * Measures the screen's density, sorts it into one of five classes and hands that class to the
 * theme. Sizes are then scaled by the theme's own factor and not by the measured density, so they
 * match the class only after `ScreenDensityProvider::install()` has run.
 */
#include "services/graphic/DisplayService.h"

#include "platform/device/Runtime.h"
#include "platform/ui/Theme.h"

namespace {

constexpr int IPAD_LONG_SIDE = 1024;
constexpr int HIGH_DENSITY_IPAD_LONG_SIDE = 2048;

// Measured on construction and const, so later changes of the runtime's options leave the class
// alone.
struct ScreenDensity {
    const double dpi = measure();

    static double measure()
    {
        const Runtime& runtime = Runtime::current();
        const QSize screen = runtime.options().screen;
        const auto hasSide = [&](int side) {
            // Either side may match, so portrait and landscape give the same answer.
            return screen.width() == side || screen.height() == side;
        };
        // iPads share their layouts whatever their physical size.
        if (runtime.version.startsWith("IOS")) {
            if (hasSide(IPAD_LONG_SIDE))
                return 160;
            if (hasSide(HIGH_DENSITY_IPAD_LONG_SIDE))
                return 320;
        }
        return runtime.options().dpi;
    }
};

} // namespace

double DisplayService::getScreenDPI()
{
    return Runtime::service<ScreenDensity>().dpi;
}

int DisplayService::classifyDPI(double dpi)
{
    // Bounds are inclusive and must ascend, since the first that fits wins: 200 gives 160, 201
    // gives 240, 561 falls through to 640.
    for (const auto& [bound, density] : {std::pair{200, 160}, {280, 240}, {400, 320}, {560, 480}}) {
        if (dpi <= bound)
            return density;
    }
    return 640;
}

int DisplayService::getClassifiedScreenDPI()
{
    return classifyDPI(getScreenDPI());
}

double DisplayService::getActualScaleFactor()
{
    return Theme::scale();
}

double DisplayService::getActualSize(double size)
{
    return size * getActualScaleFactor();
}

void ScreenDensityProvider::install()
{
    Theme::install(DisplayService::getClassifiedScreenDPI());
}

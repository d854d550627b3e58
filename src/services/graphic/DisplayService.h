// The screen's density class and the factor by which every size, written for 160 dpi, is scaled.
#pragma once

namespace DisplayService {

/// Decided once for the run.
double getScreenDPI();
/// 160, 240, 320, 480 or 640.
int classifyDPI(double dpi);
int getClassifiedScreenDPI();
/// 1, 1.5, 2, 3 or 4: the factor of the class that `ScreenDensityProvider` gave the toolkit.
double getActualScaleFactor();
/// Unrounded, unlike `dp`.
double getActualSize(double size);

} // namespace DisplayService

/// Hands the density class to the toolkit, so that its sizes and the application's always agree.
namespace ScreenDensityProvider {

/// Installs the theme at this run's density class.
void install();

} // namespace ScreenDensityProvider

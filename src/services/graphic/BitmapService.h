// Copies and scales bitmaps.
#pragma once

#include <QImage>

namespace BitmapService {

/// With its own copy of the pixels.
QImage cloneBitmap(const QImage& picture);
/// Stretched to exactly this size, without smoothing, over opaque white.
QImage scaleBitmap(const QImage& picture, int width = 100, int height = 100);

} // namespace BitmapService

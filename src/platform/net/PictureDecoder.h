// Pictures that come from a server. Only raster formats are read, since a vector picture could name
// files for the decoder to open, and none of an absurd size.
#pragma once

#include <QImage>

/// Judges by the header alone.
bool isPicture(const QByteArray& bytes);
/// Null when the bytes are no such picture.
QImage decodePicture(const QByteArray& bytes);

/*
 * Duplicates a picture or paints it onto a white canvas of another size, leaving the original
 * untouched.
 */
#include "services/graphic/BitmapService.h"

#include <QPainter>

QImage BitmapService::cloneBitmap(const QImage& picture)
{
    return picture.copy();
}

QImage BitmapService::scaleBitmap(const QImage& picture, int width, int height)
{
    QImage scaled(width, height, QImage::Format_RGB32);
    scaled.fill(Qt::white);
    // A zero or negative size gives a null image, which cannot be painted on.
    if (!scaled.isNull())
        QPainter(&scaled).drawImage(scaled.rect(), picture);
    return scaled;
}

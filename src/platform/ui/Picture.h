// Shows a piece of art, an icon or a bitmap. Touches pass through it.
#pragma once

#include "platform/ui/Art.h"

#include <QImage>
#include <QWidget>

class Picture : public QWidget {
public:
    enum Scaling {
        Natural, ///< at its own size, shrunk only when the box is smaller
        Fit,     ///< as large as the box allows, whole
        Cover,   ///< fills the box, cropped
        Stretch, ///< fills the box, whatever the proportions
    };

    explicit Picture(const Art& art = {}, Scaling scaling = Natural);
    explicit Picture(const QImage& image, Scaling scaling = Fit);

    const Art& art() const { return _art; }
    const QImage& image() const { return _image; }

    /// Shown whenever there is no bitmap, so it also serves as a placeholder.
    Picture* setArt(const Art& art);
    Picture* setImage(const QImage& image);
    /// The colour of an icon.
    Picture* setColor(const QColor& color);
    /// Rounds a bitmap's corners; device pixels.
    Picture* setCornerRadius(int radius);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF target() const;

    Art _art;
    QImage _image;
    QImage _scaled;
    QColor _color;
    Scaling _scaling;
    int _radius = 0;
};

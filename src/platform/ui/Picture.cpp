#include "platform/ui/Picture.h"

#include "platform/ui/Theme.h"

#include <QPainter>

Picture::Picture(const Art& art, Scaling scaling) : _art(art), _scaling(scaling)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (scaling == Cover || scaling == Stretch)
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

Picture::Picture(const QImage& image, Scaling scaling) : Picture(Art(), scaling)
{
    _image = image;
}

Picture* Picture::setArt(const Art& art)
{
    _art = art;
    updateGeometry();
    update();
    return this;
}

Picture* Picture::setImage(const QImage& image)
{
    if (image.cacheKey() == _image.cacheKey())
        return this;
    _image = image;
    _scaled = {};
    updateGeometry();
    update();
    return this;
}

Picture* Picture::setColor(const QColor& color)
{
    _color = color;
    update();
    return this;
}

Picture* Picture::setCornerRadius(int radius)
{
    _radius = radius;
    update();
    return this;
}

QSize Picture::sizeHint() const
{
    return _image.isNull() ? _art.size() : _image.size();
}

QSize Picture::minimumSizeHint() const
{
    // A crowded layout may shrink a logo, but not an icon.
    const int icon = _scaling == Natural ? dp(Theme::TOUCH_TARGET) : 0;
    return sizeHint().boundedTo({icon, icon});
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (_image.isNull())
        return _art.paint(painter, target(), _color);

    const QRect box = target().toRect();
    if (box.isEmpty())
        return;
    if (_scaled.size() != box.size())
        _scaled = _image.scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.setBrushOrigin(box.topLeft());
    paintPanel(painter, box.intersected(rect()), _radius, _scaled);
}

QRectF Picture::target() const
{
    const QSizeF own = sizeHint();
    const QSizeF room = size();
    switch (_scaling) {
    case Natural:
        return centredIn(rect(), own.scaled(room.boundedTo(own), Qt::KeepAspectRatio));
    case Fit:
        return centredIn(rect(), own.scaled(room, Qt::KeepAspectRatio));
    case Cover:
        return centredIn(rect(), own.scaled(room, Qt::KeepAspectRatioByExpanding));
    case Stretch:
        break;
    }
    return rect();
}

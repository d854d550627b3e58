// The brands that the editions go by: a name, an accent colour and an emblem each.
#pragma once

#include "platform/ui/Art.h"

struct Brand {
    const char* name;
    QColor accent;
    /// Draws the emblem around the origin, 100 units wide and high.
    void (*drawEmblem)(QPainter& painter, const QColor& accent);

    /// These keep their proportions in any box.
    void paintEmblem(QPainter& painter, const QRectF& box) const;
    /// The name beside the emblem.
    void paintWideLogo(QPainter& painter, const QRectF& box) const;
    /// The name under the emblem.
    void paintStackedLogo(QPainter& painter, const QRectF& box) const;
};

namespace Brands {

extern const Brand velto;
extern const Brand tanix;
extern const Brand korva;
extern const Brand duv;

/// The brand of an `ApplicationBuildType` word; Velto for an unknown one.
const Brand& of(const QString& edition);

} // namespace Brands

// To make art of a brand: `Art{drawStackedLogo<Brands::velto>, 160, 112}`.

template <const Brand& brand>
void drawEmblem(QPainter& painter, const QRectF& box, const QColor&)
{
    brand.paintEmblem(painter, box);
}

template <const Brand& brand>
void drawWideLogo(QPainter& painter, const QRectF& box, const QColor&)
{
    brand.paintWideLogo(painter, box);
}

template <const Brand& brand>
void drawStackedLogo(QPainter& painter, const QRectF& box, const QColor&)
{
    brand.paintStackedLogo(painter, box);
}

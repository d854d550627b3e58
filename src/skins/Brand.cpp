/*
 * Paints the brands' emblems and lays each out with the brand's name. The emblem functions draw in
 * a fixed square of 100 units around the origin, and paintEmblem moves and scales the painter so
 * that this square fits the smaller side of a box. Both logo methods give part of their box to
 * paintEmblem and the rest to the lettering, which has the theme's text colour and not the accent.
 */
#include "skins/Brand.h"

#include "records/core/AppBuild.h"
#include "skins/SkinParts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr qreal EMBLEM = 100;

QPen stroke(const QColor& color, qreal width)
{
    return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

/// A scanner's ring around a grid of samples.
void drawVelto(QPainter& painter, const QColor& accent)
{
    painter.setPen(stroke(accent, 10));
    painter.drawEllipse(QPointF(), 45, 45);
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    for (const int x : {-24, -8, 8, 24}) {
        for (const int y : {-24, -8, 8, 24}) {
            const int reach = std::abs(x) + std::abs(y);
            // The four inner dots have a reach of 16 and get the larger radius, the next eight a
            // reach of 32 and the smaller one; the four corners, at 48, are left out.
            const qreal radius = reach == 16 ? 5.5 : 3;
            if (reach < 48)
                painter.drawEllipse(QPointF(x, y), radius, radius);
        }
    }
}

/// A new star in a hexagon.
void drawTanix(QPainter& painter, const QColor& accent)
{
    painter.setPen(stroke(accent, 9));
    painter.drawPolygon(QPolygonF({{0, -45}, {39, -22}, {39, 22}, {0, 45}, {-39, 22}, {-39, -22}}));
    QPainterPath star({0, -28});
    // The control point lies near the centre, which bends the edges inwards: from (0, -28) to (25,
    // 0) it is about (3.6, -4).
    for (const QPointF tip : {QPointF(25, 0), QPointF(0, 28), QPointF(-25, 0), QPointF(0, -28)})
        star.quadTo((star.currentPosition() + tip) / 7, tip);
    painter.fillPath(star, accent);
}

/// The initial on a tile.
void drawKorva(QPainter& painter, const QColor& accent)
{
    paintPanel(painter, {-48, -48, 96, 96}, 26, accent);
    painter.setPen(stroke(Theme::ON_ACCENT, 11));
    painter.drawLine(-19, -24, -19, 24);
    painter.drawPolyline(QPolygonF({{21, -24}, {-2, 0}, {21, 24}}));
}

/// The fan of an ultrasound probe.
void drawDuv(QPainter& painter, const QColor& accent)
{
    const QPointF probe(0, -32);
    painter.setPen(stroke(accent, 9));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so -130
    // plus a span of 80 ends at -50: a fan centred on straight down.
    for (const qreal radius : {28, 49, 70})
        painter.drawArc(centredIn({probe, probe}, {2 * radius, 2 * radius}), -130 * 16, 80 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    painter.drawEllipse(probe, 11, 11);
}

} // namespace

constexpr Brand Brands::velto{"Velto", Theme::DEFAULT_ACCENT, drawVelto};
constexpr Brand Brands::tanix{"Tanixnova", {0x45, 0xCF, 0xBE}, drawTanix};
constexpr Brand Brands::korva{"KORVA", {0xF2, 0xA6, 0x5A}, drawKorva};
constexpr Brand Brands::duv{"DUV", {0xA9, 0x9C, 0xF7}, drawDuv};

const Brand& Brands::of(const QString& edition)
{
    using namespace ApplicationBuildType;
    if (edition == TANIX || edition == VELTO_TEST)
        return tanix;
    if (edition == KORVA)
        return korva;
    return edition == DUV ? duv : velto;
}

void Brand::paintEmblem(QPainter& painter, const QRectF& box) const
{
    const qreal scale = std::min(box.width(), box.height()) / EMBLEM;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.center());
    painter.scale(scale, scale);
    // drawVelto and drawTanix outline their first shape without setting a brush, so one left by
    // the caller would fill it.
    painter.setBrush(Qt::NoBrush);
    drawEmblem(painter, accent);
    painter.restore();
}

void Brand::paintWideLogo(QPainter& painter, const QRectF& box) const
{
    // In units of the emblem's side.
    constexpr qreal GAP = 0.25;
    constexpr qreal NAME_HEIGHT = 0.85;
    const QFontMetricsF metrics(Theme::font(EMBLEM, QFont::DemiBold));
    // The name's width when its line is 0.85 of the emblem's side. A name three times as wide as
    // the font is high gives 2.55, and so a logo of 3.8 by 1.
    const qreal nameWidth = NAME_HEIGHT * metrics.horizontalAdvance(name) / metrics.height();

    const QRectF logo =
        centredIn(box, QSizeF(1 + GAP + nameWidth, 1).scaled(box.size(), Qt::KeepAspectRatio));
    const qreal side = logo.height();
    const qreal margin = side * (1 - NAME_HEIGHT) / 2;
    paintEmblem(painter, {logo.topLeft(), QSizeF(side, side)});
    drawLettering(painter, logo.adjusted(side * (1 + GAP), margin, 0, -margin), name, Theme::TEXT,
                  Qt::AlignLeft);
}

void Brand::paintStackedLogo(QPainter& painter, const QRectF& box) const
{
    // In a box 100 high the emblem gets 0 to 56 and the name 66 to 100.
    paintEmblem(painter, box.adjusted(0, 0, 0, -0.44 * box.height()));
    drawLettering(painter, box.adjusted(0, 0.66 * box.height(), 0, 0), name, Theme::TEXT);
}

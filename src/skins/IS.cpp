/*
 * Picks the logo of an edition's report screen and draws the icons that need more than a glyph in
 * the caller's colour.
 */
#include "skins/IS.h"

#include "records/core/AppBuild.h"
#include "skins/Brand.h"
#include "skins/SkinParts.h"

using namespace ApplicationBuildType;

constexpr Art IS::VELTO_LOGO{drawWideLogo<Brands::velto>, 124, 36};
constexpr Art IS::TANIX_LOGO{drawWideLogo<Brands::tanix>, 170, 36};
constexpr Art IS::KORVA_LOGO{drawWideLogo<Brands::korva>, 140, 36};
constexpr Art IS::KORVA_LOGO_MINI{drawWideLogo<Brands::korva>, 94, 24};

Art IS::getReportViewLogo(const QString& edition)
{
    // DUV shows the Tanixnova logo here, though Brands::of has a brand of its own for it.
    if (edition == DUV || edition == TANIX || edition == VELTO_TEST)
        return TANIX_LOGO;
    return edition == KORVA ? KORVA_LOGO : VELTO_LOGO;
}

Art IS::getReportViewLogoMini(const QString& edition)
{
    return edition == KORVA ? KORVA_LOGO_MINI : getReportViewLogo(edition);
}

void IS::drawColoredHome(QPainter& painter, const QRectF& box, const QColor&)
{
    homeIcon_30x30.paint(painter, box, Theme::accent());
}

void IS::drawPoweredByTanix(QPainter& painter, const QRectF& box, const QColor&)
{
    drawLettering(painter, box, "Powered by " + QString(Brands::tanix.name), Theme::MUTED);
}

void IS::drawTile(QPainter& painter, const QRectF& box, const char* glyph)
{
    // The largest square in the box: 54 by 72 gives a plate of 54, a corner of 13.5 and a glyph of
    // about 30.
    const QRectF plate = centredIn(box, QSizeF(1, 1).scaled(box.size(), Qt::KeepAspectRatio));
    paintPanel(painter, plate, plate.width() / 4, Theme::withAlpha(Theme::accent(), 0.16));
    Theme::drawGlyph(painter, centredIn(plate, plate.size() * 0.56), glyph, Theme::accent());
}

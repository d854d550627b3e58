/*
 * Draws each thumbnail as a plain plate with the modality's letters on it, and finds one by its
 * code. The letters are template arguments, so each code gets a paint function of its own.
 */
#include "skins/MiniatureService.h"

#include "skins/SkinParts.h"

#include <QHash>

namespace {

template <char... code>
void drawMiniature(QPainter& painter, const QRectF& box, const QColor&)
{
    drawPlate(painter, box, Theme::SURFACE, false);
    // In the 64 by 64 design box the letters get 44.8 by 28.8, and the fold joins 'C' and 'T' to
    // "CT".
    drawLettering(painter, centredIn(box, {box.width() * 0.7, box.height() * 0.45}),
                  (QString() + ... + QChar(code)), Theme::MUTED);
}

template <char... code>
constexpr Art MINIATURE{drawMiniature<code...>, 64, 64};

} // namespace

namespace MiniatureService {

constexpr Art CTIcon = MINIATURE<'C', 'T'>;
constexpr Art CRIcon = MINIATURE<'C', 'R'>;
constexpr Art DXIcon = MINIATURE<'D', 'X'>;
constexpr Art MGIcon = MINIATURE<'M', 'G'>;
constexpr Art MRIcon = MINIATURE<'M', 'R'>;
constexpr Art NMIcon = MINIATURE<'N', 'M'>;
constexpr Art OTIcon = MINIATURE<'O', 'T'>;
constexpr Art PTIcon = MINIATURE<'P', 'T'>;
constexpr Art RFIcon = MINIATURE<'R', 'F'>;
constexpr Art USIcon = MINIATURE<'U', 'S'>;
constexpr Art XAIcon = MINIATURE<'X', 'A'>;
constexpr Art IRIcon = MINIATURE<'I', 'R'>;

Art getStudyMiniatureClass(const QString& modality)
{
    static const QHash<QString, Art> miniatures{
        {"CT", CTIcon}, {"CR", CRIcon}, {"DX", DXIcon}, {"MG", MGIcon},
        {"MR", MRIcon}, {"NM", NMIcon}, {"PT", PTIcon}, {"RF", RFIcon},
        {"US", USIcon}, {"XA", XAIcon}, {"IR", IRIcon},
    };
    // The code "OT" has no entry and ends here too, as does "ct", since the match is exact.
    return miniatures.value(modality, OTIcon);
}

} // namespace MiniatureService

/*
 * Holds the steps that skins and art are put together from. The look functions take or build a
 * look, overwrite some of its properties and return it, so calls can be nested and the outermost
 * one wins.
 */
#include "skins/SkinParts.h"

#include <QFontMetricsF>
#include <QPainter>

Look withMetrics(Look look, std::initializer_list<std::pair<int, ButtonMetrics>> rows)
{
    const ButtonMetrics metrics = byDensity(rows);
    look.gap = metrics.gap;
    look.corner = metrics.corner;
    look.setPadding(metrics.padding);
    look.border = metrics.border;
    look.defaultSize = {metrics.width, metrics.height};
    return look;
}

Look artButton(const ControlState& state, const Art& up, const Art& down)
{
    // Only the enabled flag is handed on, so a press cannot alter the base look and shows just in
    // the choice of art.
    Look look = Skins::button({.enabled = state.enabled});
    look.fill = Qt::NoBrush;
    look.outlineWidth = 0;
    look.art = state.down ? down : up;
    return look;
}

void drawPlate(QPainter& painter, const QRectF& box, const QColor& color, bool down, int radius)
{
    // The rim is worked out from the unpressed colour and so stays the same during a press.
    paintPanel(painter, box, dp(radius), lightened(color, down ? 14 : 0), lightened(color, 12),
               dp(1));
}

void drawLettering(QPainter& painter, const QRectF& box, const QString& text, const QColor& color,
                   Qt::Alignment alignment)
{
    constexpr qreal TYPE_SHARE = 0.8;
    QFont font = Theme::font(Theme::TYPE_BODY, QFont::DemiBold);
    font.setPixelSize(std::max(1, int(box.height() * TYPE_SHARE)));
    const qreal excess = QFontMetricsF(font).horizontalAdvance(text) / box.width();
    // Text 150 wide in a 100 by 20 box starts at 16 pixels, has an excess of 1.5 and drops to 10.
    if (excess > 1)
        font.setPixelSize(std::max(1, int(font.pixelSize() / excess)));
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box, int(alignment) | Qt::AlignVCenter | Qt::TextDontClip, text);
}

/*
 * Paints the backgrounds of list rows. Painting enters at drawBackground, which asks
 * defineBackgroundColor for a colour and hands it to drawBackgroundService; subclasses replace
 * either step but not the entry. The colour may be missing, which the plain row answers by
 * painting no fill. The fading bands and underlines share one helper that turns stops into a
 * horizontal gradient.
 */
#include "views/renderers/LIRenderer.h"

#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {
constexpr double UNDERLINE_SHARE = 0.93;
constexpr int UNDERLINE_HEIGHT = 2;

// Truncated to whole pixels: a scale of 1.25 gives 7.5 and so 7.
int bottomMargin()
{
    return static_cast<int>(6 * Theme::scale());
}

/// Each stop is a ratio out of 255 and an opacity.
void fillFading(QPainter& painter, const QRectF& box, const QColor& color,
                std::initializer_list<std::pair<int, double>> stops)
{
    QLinearGradient gradient(box.topLeft(), box.topRight());
    // The stop's opacity multiplies the colour's own, so 0.4 on a half-clear colour gives 0.2.
    // Beyond the last stop Qt keeps that stop's colour.
    for (const auto& [ratio, opacity] : stops)
        gradient.setColorAt(ratio / 255.0, Theme::withAlpha(color, opacity * color.alphaF()));
    painter.fillRect(box, gradient);
}
} // namespace

void LIRenderer::drawBackground(QPainter& painter)
{
    drawBackgroundService(painter, defineBackgroundColor(), rowStyle().selectionColor);
}

std::optional<QColor> LIRenderer::defineBackgroundColor() const
{
    if (isSelected())
        return rowStyle().selectionColor;
    if (isHovered())
        return rowStyle().rollOverColor;
    return rowStyle().alternatingColor(itemIndex());
}

void LIRenderer::drawBackgroundService(QPainter& painter, std::optional<QColor> color,
                                       const QColor& caretColor)
{
    if (color)
        painter.fillRect(rect(), *color);
    if (showsCaret()) {
        painter.setPen(caretColor);
        // A one-pixel outline reaches one pixel past its rectangle's size, so a row 100 wide draws
        // 99 to keep the right and lower edges in sight.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void LIRenderer::drawFadingBand(QPainter& painter, std::optional<QColor> color, int bottomGap,
                                double leftOpacity) const
{
    const QRectF band(0, 0, width(), height() - bottomGap);
    // Without a colour the band's solid part and the underline's bright stops go fully clear, and
    // black only gives `leftOpacity` something to tint.
    const double a = color ? 1 : 0;
    fillFading(painter, band, color.value_or(Qt::black), {{0, leftOpacity}, {50, a}});
    if (!isSelected())
        return;
    const double length = UNDERLINE_SHARE * width();
    // A row cannot paint outside itself.
    const double top = std::min<double>(band.bottom(), height() - UNDERLINE_HEIGHT);
    // In a row 50 high, a gap of 6 puts the line at 44, while a gap of 0 moves it up from 50 to
    // 48. At a width of 200 it is 186 long and ends at the right edge.
    fillFading(painter, {width() - length, top, length, UNDERLINE_HEIGHT}, Qt::white,
               {{0, 0.4}, {30, a}, {63, a}, {97, a}, {127, 0.4}, {157, a}});
}

void ThemedLIRenderer::drawBackgroundService(QPainter& painter, std::optional<QColor> color,
                                             const QColor&)
{
    drawThemedBackground(painter, isDown() ? rowStyle().downColor : color);
}

std::optional<QColor> FadedLIRenderer::defineBackgroundColor() const
{
    return isHovered() ? rowStyle().rollOverColor : rowStyle().alternatingColor(itemIndex());
}

void FadedLIRenderer::drawBackgroundService(QPainter& painter, std::optional<QColor> color,
                                            const QColor&)
{
    if (color) {
        // In a row 255 wide the band rises over the first 50 pixels, is solid up to 205 and fades
        // out over the rest.
        fillFading(painter, QRectF(0, 0, width(), height() - bottomGap()), *color,
                   {{0, 0}, {50, 1}, {205, 1}, {255, 0}});
    }
}

void FadedLIRenderer::drawUnderline(QPainter& painter) const
{
    const double length = UNDERLINE_SHARE * width();
    const double rest = width() - length;
    const double top = height() - bottomGap();
    // The gradient lies further right than the line, whose first stretch stays faint.
    painter.fillRect(QRectF(rest / 2, top, rest / 2, UNDERLINE_HEIGHT),
                     Theme::withAlpha(Qt::white, 0.4));
    // At a width of 200 the line runs from 7 to 193 but the gradient from 14 to 200; the clip cuts
    // off its last 7 pixels. The clip is still set on return.
    painter.setClipRect(QRectF(rest / 2, top, length, UNDERLINE_HEIGHT));
    fillFading(painter, {rest, top, length, UNDERLINE_HEIGHT}, Qt::white,
               {{0, 0.4}, {30, 1}, {97, 1}, {127, 0.4}, {157, 1}, {224, 1}, {255, 0.4}});
}

int FadedLIRenderer::bottomGap() const
{
    return bottomMargin();
}

DefaultListItemRenderer::DefaultListItemRenderer()
    : _label(new Label({}, Label::Body, Overflow::Wrap))
{
    const int side = dp(Theme::SPACE_M);
    const int top = dp(Theme::SPACE_S);
    auto* line = new QHBoxLayout(this);
    // The lower margin adds the clear strip, so the text is centred on the band and not on the
    // whole row.
    line->setContentsMargins(side, top, side, top + bottomMargin());
    line->addWidget(_label);
    setMinimumHeight(dp(Theme::TOUCH_TARGET) + bottomMargin());
}

void DefaultListItemRenderer::showItem()
{
    _label->setText(item());
}

std::optional<QColor> DefaultListItemRenderer::defineBackgroundColor() const
{
    // A style without a down colour falls through to the usual choice.
    if (isDown() && rowStyle().downColor)
        return rowStyle().downColor;
    return LIRenderer::defineBackgroundColor();
}

void DefaultListItemRenderer::drawBackgroundService(QPainter& painter, std::optional<QColor> color,
                                                    const QColor&)
{
    drawFadingBand(painter, color, bottomMargin());
}

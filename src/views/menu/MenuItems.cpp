/*
 * Measures and paints the menu tiles. Sizes start from metrics(), which the subclass supplies:
 * captionSize() wraps the label to fit, iconBox() centres icon and caption as one block, and
 * captionBox() places the caption off the icon. These boxes are worked out afresh at each call, so
 * a new label or tile size needs no cache cleared. paintEvent() runs paintBackground() first, then
 * draws the icon and the caption over it, so a tile changes its look through the virtual hooks
 * alone.
 */
#include "views/menu/MenuItems.h"

#include "platform/ui/Theme.h"

#include <QPainter>

namespace {

constexpr int FILLED_SIDE = 200;
constexpr int PHONE_ICON = 32;
constexpr qreal IDLE_OPACITY = 0.85;
constexpr qreal IDLE_CAPTION_OPACITY = 0.6;
constexpr qreal IDLE_HINT_OPACITY = 0.3;

int inset()
{
    return dp(Theme::SPACE_XS);
}

} // namespace

MenuItem::MenuItem(const QString& label, const Icon& icon) : Button(label, icon)
{
    // Preferred lets a layout stretch the tile or shrink it below sizeHint(), down to
    // minimumSizeHint().
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

TextBlock MenuItem::caption() const
{
    return {text(), TextBlock::fontOf(metrics().fontSize, true), Overflow::Wrap};
}

// Must not use iconBox() or captionBox(), as both call it. Beside an icon the caption wraps in the
// width that the icon and gap leave; under one it has the whole width less an inset on each side.
QSize MenuItem::captionSize() const
{
    if (text().isEmpty())
        return {0, 0};
    const int icon = metrics().sideBySide ? dp(metrics().iconSize + Theme::SPACE_S) : 0;
    QSize size = caption().sizeFor(width() - icon - 2 * inset());
    // The cap cuts the measured height to whole lines: with a limit of 2 and a line spacing of 20,
    // a caption 60 high counts as 40.
    if (_maxCaptionLines > 0)
        size.setHeight(
            std::min(size.height(), _maxCaptionLines * QFontMetrics(caption().font).lineSpacing()));
    return size;
}

QRect MenuItem::iconBox() const
{
    const int side = dp(metrics().iconSize);
    const QSize text = captionSize();
    const int gap = text.isEmpty() ? 0 : dp(Theme::SPACE_S);
    // Side by side, the block is only as tall as the icon, since captionBox() centres the text on
    // the tile's height by itself.
    const QSize block = metrics().sideBySide ? QSize(side + gap + text.width(), side)
                                             : QSize(side, side + gap + text.height());
    return {centredIn(rect(), block).topLeft().toPoint(), QSize(side, side)};
}

QRect MenuItem::captionBox() const
{
    const QRect icon = iconBox();
    const QSize text = captionSize();
    const int gap = dp(Theme::SPACE_S);
    // QRect::right() is the last pixel inside, hence the + 1: an icon at x 10 and 28 wide ends at
    // 37, and the gap starts at 38.
    if (metrics().sideBySide)
        return {QPoint(icon.right() + 1 + gap, (height() - text.height()) / 2), text};
    return {inset(), icon.bottom() + 1 + gap, width() - 2 * inset(), text.height()};
}

bool MenuItem::isTextClipped() const
{
    // A stacked caption's box is as wide as the tile allows, not as the text needs, so the widths
    // are compared as well.
    return !text().isEmpty() &&
           (!rect().contains(captionBox()) || captionSize().width() > captionBox().width());
}

QSize MenuItem::sizeHint() const
{
    const int icon = dp(metrics().iconSize + 2 * Theme::SPACE_S);
    const QSize text = caption().naturalSize();
    return {std::max(icon, text.width() + 2 * inset()), icon + text.height() + dp(Theme::SPACE_S)};
}

QSize MenuItem::minimumSizeHint() const
{
    return {dp(Theme::TOUCH_TARGET), dp(Theme::TOUCH_TARGET)};
}

QColor MenuItem::captionColor() const
{
    return Theme::withAlpha(Theme::TEXT, isDown() ? 1 : IDLE_OPACITY);
}

// Focus alone draws just the outline, as its fill has alpha 0; a press adds the faint fill.
void MenuItem::paintGlow(QPainter& painter, const QRectF& box, qreal radius) const
{
    if (isDown() || hasFocus())
        paintPanel(painter, box, radius, Theme::withAlpha(Theme::accent(), isDown() ? 0.18 : 0),
                   Theme::accent(), dp(2));
}

void MenuItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBackground(painter);
    // Icons of a series differ in their margins, so it is their shorter side that fills the box.
    const QSizeF iconSize =
        QSizeF(icon().designSize()).scaled(iconBox().size(), Qt::KeepAspectRatioByExpanding);
    // The longer side may spill evenly out of the box: a 24 by 30 design in a box of 48 becomes 48
    // by 60, 6 over at top and bottom.
    icon().paint(painter, centredIn(iconBox(), iconSize),
                 Theme::withAlpha(Theme::accent(), isDown() ? 1 : IDLE_OPACITY));
    painter.setPen(captionColor());
    // Set after the icon is drawn, so that it cuts off caption lines beyond the limit but not the
    // icon's overhang.
    painter.setClipRect(captionBox());
    caption().paint(painter, captionBox(), Qt::AlignHCenter | Qt::AlignTop);
}

void FilledMenuItem::setBackgroundColor(const QColor& color)
{
    _backgroundColor = color;
    update();
}

// A fixed square, so neither the label nor metrics() alters the size a filled tile asks for.
QSize FilledMenuItem::sizeHint() const
{
    return {FILLED_SIDE, FILLED_SIDE};
}

void FilledMenuItem::paintBackground(QPainter& painter) const
{
    const QColor fill = isDown() ? lightened(_backgroundColor, 8) : _backgroundColor;
    paintPanel(painter, rect(), dp(Theme::RADIUS), fill, lightened(_backgroundColor, 7), dp(1));
    // Painted last, because its outline runs along the same edge as the panel's border and has to
    // cover it.
    paintGlow(painter, rect(), dp(Theme::RADIUS));
}

void MenuItemV::setHint(const QString& hint)
{
    _hint = hint;
    update();
}

// Zero or less lifts the limit, as captionSize() applies only a positive one.
void MenuItemV::setLabelMaxDisplayedLines(int lines)
{
    _maxCaptionLines = lines;
    update();
}

MenuItem::Metrics MenuItemV::metrics() const
{
    return {54, Theme::TYPE_TITLE};
}

QColor MenuItemV::captionColor() const
{
    return Theme::withAlpha(Qt::white, isDown() ? 1 : IDLE_CAPTION_OPACITY);
}

void MenuItemV::paintBackground(QPainter& painter) const
{
    FilledMenuItem::paintBackground(painter);
    const int margin = dp(Theme::SPACE_S);
    painter.setPen(Theme::withAlpha(Qt::white, isDown() ? 1 : IDLE_HINT_OPACITY));
    // The hint has no share in the icon and caption block, so a long one is elided and never moves
    // them.
    const TextBlock hint{_hint, TextBlock::fontOf(Theme::TYPE_CAPTION, false), Overflow::Elide};
    hint.paint(painter, rect().adjusted(margin, margin, -margin, -margin),
               Qt::AlignHCenter | Qt::AlignTop);
}

MenuItem::Metrics MenuItemH::metrics() const
{
    return {28, Theme::TYPE_BODY, true};
}

MenuItem::Metrics MenuItem2::metrics() const
{
    return {48, Theme::TYPE_BODY};
}

void MenuItem2::paintBackground(QPainter& painter) const
{
    const int radius = 2 * dp(Theme::RADIUS);
    paintPanel(painter, rect(), radius, Qt::NoBrush, Theme::withAlpha(Theme::accent(), 0.4), dp(1));
    paintGlow(painter, rect(), radius);
}

void MenuItem2S::paintBackground(QPainter& painter) const
{
    // The glow rings the icon instead of the tile, and with no panel drawn here the background
    // stays bare until a press or focus.
    const QRect halo = iconBox().adjusted(-inset(), -inset(), inset(), inset());
    paintGlow(painter, halo, halo.width());
}

// The base gets an empty label, so captionSize() is zero, the gap goes too and the icon sits alone
// in the centre. The accessible name keeps the label for assistive tools.
MenuItem2Mini::MenuItem2Mini(const QString& label, const Icon& icon) : MenuItem2({}, icon)
{
    setAccessibleName(label);
}

MenuItem::Metrics MenuItem2Mini::metrics() const
{
    return {PHONE_ICON, Theme::TYPE_CAPTION};
}

MenuItem::Metrics MenuItem2SMini::metrics() const
{
    return {PHONE_ICON, Theme::TYPE_CAPTION};
}

/*
 * Holds one block of text with its font and colour, and tells Qt's layouts how much room it needs.
 * Setters that can change the text's size end in `relayout`, which has the parent layout measure
 * again; colour, alignment and shadow only repaint. Measuring and painting both work on the
 * contents rectangle, so the contents margins stay free of text.
 */
#include "platform/ui/Label.h"

#include "platform/ui/Theme.h"

#include <QPainter>

namespace {

struct Typeface {
    int size;
    bool bold;
    QColor color;
};

Typeface typefaceOf(Label::Style style)
{
    switch (style) {
    case Label::Body:
        break;
    case Label::Strong:
        return {Theme::TYPE_BODY, true, Theme::TEXT};
    case Label::Muted:
        return {Theme::TYPE_SMALL, false, Theme::MUTED};
    case Label::Small:
        return {Theme::TYPE_SMALL, false, Theme::TEXT};
    case Label::Caption:
        return {Theme::TYPE_CAPTION, false, Theme::MUTED};
    case Label::Title:
        return {Theme::TYPE_TITLE, true, Theme::TEXT};
    case Label::Display:
        return {Theme::TYPE_DISPLAY, true, Theme::TEXT};
    case Label::Error:
        return {Theme::TYPE_SMALL, false, Theme::ERROR};
    }
    return {Theme::TYPE_BODY, false, Theme::TEXT};
}

} // namespace

Label::Label(const QString& text, Style style, Overflow overflow)
{
    setTextStyle(style);
    setOverflow(overflow);
    setText(text);
}

bool Label::isTextClipped() const
{
    return _block.isClippedBy(contentsRect().size());
}

Label* Label::setText(const QString& text)
{
    if (text == _block.text)
        return this;
    _block.text = text;
    setAccessibleName(text);
    return relayout();
}

// Sets size, weight and colour together, so `setFontSize`, `setBold` and `setColor` last only when
// they are called after it.
Label* Label::setTextStyle(Style style)
{
    const Typeface typeface = typefaceOf(style);
    _block.font = TextBlock::fontOf(typeface.size, typeface.bold);
    _color = typeface.color;
    return relayout();
}

Label* Label::setColor(const QColor& color)
{
    _color = color;
    update();
    return this;
}

Label* Label::setFontSize(int size)
{
    _block.font.setPixelSize(dp(size));
    return relayout();
}

Label* Label::setBold(bool bold)
{
    // Only the weight is taken from this font, so the size passed here does not matter.
    _block.font.setWeight(TextBlock::fontOf(Theme::TYPE_BODY, bold).weight());
    return relayout();
}

Label* Label::setOverflow(Overflow overflow)
{
    _block.overflow = overflow;
    QSizePolicy policy = sizePolicy();
    // Qt's layouts ask for `heightForWidth` only where the size policy has this flag, which
    // wrapped text needs to get a height that fits its width.
    policy.setHeightForWidth(overflow == Overflow::Wrap);
    setSizePolicy(policy);
    return relayout();
}

Label* Label::setAlignment(Qt::Alignment alignment)
{
    _alignment = alignment;
    update();
    return this;
}

Label* Label::setShadowed(bool shadowed)
{
    _shadowed = shadowed;
    update();
    return this;
}

QSize Label::sizeHint() const
{
    return _block.naturalSize().grownBy(contentsMargins());
}

QSize Label::minimumSizeHint() const
{
    return _block.minimumSize().grownBy(contentsMargins());
}

int Label::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    // With margins of 10 on each side and a width of 200, the text is measured in 180 and 20 is
    // added to its height.
    return _block.sizeFor(width - margins.left() - margins.right()).grownBy(margins).height();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (_shadowed) {
        painter.setPen(Qt::black);
        // The shifted copies go first, so that the text itself covers them and leaves only a rim.
        for (const QPoint offset : {QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1), QPoint(-1, -1)})
            _block.paint(painter, contentsRect().translated(offset), _alignment);
    }
    painter.setPen(isEnabled() ? _color : Theme::MUTED);
    _block.paint(painter, contentsRect(), _alignment);
}

Label* Label::relayout()
{
    updateGeometry();
    update();
    return this;
}

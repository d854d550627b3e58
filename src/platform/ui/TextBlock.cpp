#include "platform/ui/TextBlock.h"

#include "platform/ui/Theme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace {

/// The narrowest box that is still of use to a wrapped or shortened text, in average characters.
constexpr int NARROWEST = 4;

QStringList paragraphsOf(QString text)
{
    return text.replace("\r\n", "\n").replace('\r', '\n').replace('\t', ' ').split('\n');
}

int lineHeight(const QFontMetricsF& metrics)
{
    return qCeil(metrics.height());
}

QSize sizeOf(const QStringList& lines, const QFont& font)
{
    const QFontMetricsF metrics(font);
    qreal width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return {qCeil(width), int(lines.size()) * lineHeight(metrics)};
}

QStringList wrapped(const QString& paragraph, const QFont& font, int width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace

QFont TextBlock::fontOf(int size, bool bold)
{
    return Theme::font(size, bold ? QFont::DemiBold : QFont::Normal);
}

QSize TextBlock::naturalSize() const
{
    return sizeOf(paragraphsOf(text), font);
}

QSize TextBlock::minimumSize() const
{
    QSize size = naturalSize();
    if (overflow != Overflow::Grow)
        size.setWidth(std::min(size.width(), NARROWEST * QFontMetrics(font).averageCharWidth()));
    return size;
}

QSize TextBlock::sizeFor(int width) const
{
    return sizeOf(linesFor(width), font);
}

bool TextBlock::isClippedBy(const QSize& box) const
{
    if (text.isEmpty())
        return false;
    const QSize needed = sizeFor(box.width());
    return needed.height() > box.height() ||
           (overflow == Overflow::Grow && needed.width() > box.width());
}

void TextBlock::paint(QPainter& painter, const QRect& box, Qt::Alignment alignment) const
{
    const QStringList lines = linesFor(box.width());
    const int height = lineHeight(QFontMetricsF(font));
    const int spare = box.height() - int(lines.size()) * height;
    int top = box.top();
    if (alignment & Qt::AlignBottom)
        top += spare;
    else if (!(alignment & Qt::AlignTop))
        top += spare / 2;

    const int flags = int(alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter |
                      Qt::TextSingleLine | Qt::TextDontClip;
    painter.setFont(font);
    for (const QString& line : lines) {
        painter.drawText(QRect(box.left(), top, box.width(), height), flags, line);
        top += height;
    }
}

QStringList TextBlock::linesFor(int width) const
{
    const QFontMetricsF metrics(font);
    QStringList lines;
    for (const QString& paragraph : paragraphsOf(text)) {
        if (overflow == Overflow::Grow || metrics.horizontalAdvance(paragraph) <= width)
            lines << paragraph;
        else if (overflow == Overflow::Elide)
            lines << metrics.elidedText(paragraph, Qt::ElideRight, width);
        else
            lines << wrapped(paragraph, font, width);
    }
    return lines;
}

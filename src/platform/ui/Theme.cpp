#include "platform/ui/Theme.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QPainter>
#include <QPalette>

#include <cmath>

namespace {

int currentDensity = 160;
QColor currentAccent = Theme::DEFAULT_ACCENT;

void loadFonts()
{
    static bool loaded = false;
    if (std::exchange(loaded, true))
        return;
    for (QDirIterator files(":/fonts", QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        QFontDatabase::addApplicationFont(files.next());
}

QFont glyphFont(int pixels)
{
    QFont font("Material Icons");
    font.setPixelSize(std::max(pixels, 1));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QPalette palette()
{
    using namespace Theme;
    QPalette palette(TEXT, RAISED, LINE, BACKGROUND, LINE, TEXT, TEXT, SURFACE, BACKGROUND);
    palette.setColor(QPalette::PlaceholderText, MUTED);
    palette.setColor(QPalette::Highlight, accent());
    palette.setColor(QPalette::HighlightedText, ON_ACCENT);
    palette.setColor(QPalette::Link, accent());
    return palette;
}

} // namespace

void Theme::install(int density)
{
    currentDensity = density;
    loadFonts();
    QApplication::setFont(font());
    setAccent(DEFAULT_ACCENT);
}

int Theme::density()
{
    return currentDensity;
}

double Theme::scale()
{
    return currentDensity / 160.0;
}

QColor Theme::accent()
{
    return currentAccent;
}

void Theme::setAccent(const QColor& color)
{
    currentAccent = color;
    QApplication::setPalette(palette());
}

QColor Theme::withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

QFont Theme::font(double size, QFont::Weight weight)
{
    QFont font("Inter");
    font.setPixelSize(std::max(dp(size), 1));
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

void Theme::drawGlyph(QPainter& painter, const QRectF& box, const QString& name,
                      const QColor& color)
{
    painter.save();
    painter.setFont(glyphFont(int(std::min(box.width(), box.height()))));
    painter.setPen(color);
    painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, name);
    painter.restore();
}

bool Theme::hasGlyph(const QString& name)
{
    // A known name is one ligature, as wide as it is high; an unknown one stays a row of letters.
    constexpr int SIZE = 48;
    return std::abs(QFontMetricsF(glyphFont(SIZE)).horizontalAdvance(name) - SIZE) < 1;
}

int dp(double size)
{
    return int(std::lround(size * Theme::scale()));
}

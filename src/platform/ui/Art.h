// A vector picture with a design size: a glyph of the icon font, or a drawing function.
// One source serves every screen density.
#pragma once

#include <QBrush>
#include <QColor>
#include <QRectF>
#include <QSize>

class QPainter;

class Art {
public:
    /// Fills `box` (device pixels). `ink` is the colour of the text around the picture.
    using Draw = void (*)(QPainter& painter, const QRectF& box, const QColor& ink);

    constexpr Art() = default;
    /// A glyph by its ligature name: `Icon{"home"}`.
    constexpr explicit Art(const char* glyph, int width = 24, int height = 24)
        : _glyph(glyph), _designSize(width, height)
    {
    }
    constexpr Art(Draw draw, int width, int height) : _draw(draw), _designSize(width, height) {}

    explicit operator bool() const { return _glyph || _draw; }
    bool operator==(const Art& other) const;

    /// The size at 160 dpi.
    constexpr QSize designSize() const { return _designSize; }
    /// The size in device pixels.
    QSize size() const;

    /// Stretches a drawing over `box`; a glyph keeps its proportions and is centred.
    /// Without an ink, the theme's text colour is used.
    void paint(QPainter& painter, const QRectF& box, const QColor& ink = {}) const;

private:
    const char* _glyph = nullptr;
    Draw _draw = nullptr;
    QSize _designSize{0, 0};
};

using Icon = Art;

/// A rounded rectangle whose outline stays inside `box`. An invalid `outline` draws none.
void paintPanel(QPainter& painter, const QRectF& box, qreal radius, const QBrush& fill,
                const QColor& outline = {}, qreal outlineWidth = 0);

/// A rectangle of `size` in the middle of `box`.
QRectF centredIn(const QRectF& box, const QSizeF& size);

/// Moves a colour toward black: each channel keeps (100 - percent) %, fractions dropped.
QColor darkened(const QColor& color, int percent);
/// Moves each channel `percent` % of the way to white.
QColor lightened(const QColor& color, int percent);

// The look of the application: every colour, size and type style has its name here. Sizes are
// written for 160 dots per inch and reach the screen through dp().
#pragma once

#include <QColor>
#include <QFont>

class QPainter;
class QRectF;

namespace Theme {

/// Loads the fonts and styles the application for a density class (160, 240, 320, 480 or 640).
/// Resets the accent.
void install(int density = 160);
int density();
double scale();

inline constexpr QColor BACKGROUND{0x0E, 0x13, 0x18};
inline constexpr QColor SURFACE{0x17, 0x1E, 0x26};
inline constexpr QColor RAISED{0x22, 0x2C, 0x37};
inline constexpr QColor LINE{0x2E, 0x3A, 0x47};
inline constexpr QColor TEXT{0xE8, 0xED, 0xF2};
inline constexpr QColor MUTED{0x97, 0xA5, 0xB4};
inline constexpr QColor ERROR{0xFF, 0x7B, 0x7B};
inline constexpr QColor WARNING{0xF2, 0xC9, 0x4C};
inline constexpr QColor SUCCESS{0x5F, 0xD0, 0x8F};
inline constexpr QColor ON_ACCENT = BACKGROUND;
/// Behind images and video.
inline constexpr QColor VIEWPORT{0, 0, 0};
/// Over whatever a modal pop-up covers.
inline constexpr QColor SCRIM{0, 0, 0, 150};
inline constexpr QColor DEFAULT_ACCENT{0x4D, 0xB2, 0xF0};
inline constexpr double DISABLED_OPACITY = 0.4;

/// The brand's colour.
QColor accent();
void setAccent(const QColor& color);
QColor withAlpha(QColor color, double alpha);

inline constexpr int SPACE_XS = 4;
inline constexpr int SPACE_S = 8;
inline constexpr int SPACE_M = 16;
inline constexpr int SPACE_L = 24;
inline constexpr int RADIUS = 8;
inline constexpr int TOUCH_TARGET = 44;
inline constexpr int ICON = 24;
inline constexpr int BAR_HEIGHT = 52;
/// The widest that a form, and a column of running text, should grow.
inline constexpr int FORM_WIDTH = 420;
inline constexpr int READING_WIDTH = 720;

inline constexpr int TYPE_CAPTION = 12;
inline constexpr int TYPE_SMALL = 14;
inline constexpr int TYPE_BODY = 16;
inline constexpr int TYPE_TITLE = 17;
inline constexpr int TYPE_DISPLAY = 30;

QFont font(double size = TYPE_BODY, QFont::Weight weight = QFont::Normal);

/// Paints the icon font's picture of that name ("arrow_back") in the middle of `box`, as large as
/// fits.
void drawGlyph(QPainter& painter, const QRectF& box, const QString& name, const QColor& color);
bool hasGlyph(const QString& name);

} // namespace Theme

/// A size in device pixels.
int dp(double size);

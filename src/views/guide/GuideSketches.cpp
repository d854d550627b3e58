/*
 * Paints the two guide pictures and supplies the marks that explain them. Both are laid out in one
 * design space, which drawSketch scales to the box it is given, and the numbered discs go on top.
 * A mark's number is its position in its array, so the picture and a legend that counts in the
 * same order agree. The drawing functions also take positions from the first marks of the arrays,
 * so reordering those moves parts of the picture.
 */
#include "views/guide/GuideSketches.h"

#include "skins/IS.h"
#include "skins/SkinParts.h"

#include <QPainter>

namespace {

// The design space for both sketches. In a box of 300 by 210 everything is drawn at half size.
constexpr QRectF SHEET(0, 0, 600, 420);
constexpr QSizeF MARK(22, 22);

// Back is number 1 and Lock is number 10. The first six must keep the order of the icon bar in
// drawViewer, which takes its x positions from them.
constexpr GuideMark USER_INTERFACE_MARKS[] = {
    {{24, 56}, "Back", "Returns to the screen before."},
    {{408, 56}, "Series List", "Shows or hides the list beside the images."},
    {{450, 56}, "Split Screen", "Shows one, two or four panels."},
    {{492, 56}, "Comparisons", "Finds the patient's other studies."},
    {{534, 56}, "Overlay", "Shows or hides the text over the images."},
    {{576, 56}, "Home", "Returns to the main menu."},
    {{80, 290}, "Studies and series", "Tap a series to show it in the active panel."},
    {{576, 364},
     "Tools",
     "Window presets, rotate, invert, measure, pen, reference lines, reset, cine and share."},
    {{28, 396}, "Slide strips", "Slide along them to move through the images, or to zoom."},
    {{546, 396}, "Lock", "Moves through the images of all panels together."},
};

// The first four must keep the order of the gestures in drawViewport, which places an icon below
// each of them.
constexpr GuideMark VIEWPORT_MARKS[] = {
    {{300, 120}, "Drag", "Changes window and level, one across and one up and down."},
    {{470, 130}, "Pinch", "Zooms. With a mouse, drag sideways holding Ctrl."},
    {{130, 310}, "Hold, then drag", "Moves the image in its panel."},
    {{470, 310}, "Double tap", "Fits the image and restores its default window."},
    {{130, 30}, "Overlay", "Patient, series, window and image number."},
    {{24, 180}, "Orientation letters", "The patient's right, left, anterior, posterior and so on."},
    {{300, 342}, "Ruler", "Choose Measure, then drag across the image."},
};

void write(QPainter& painter, const QRectF& box, const QString& text,
           Qt::Alignment alignment = Qt::AlignLeft)
{
    drawLettering(painter, box, text, Theme::MUTED, alignment);
}

void glyph(QPainter& painter, const Icon& icon, const QPointF& centre, qreal side,
           const QColor& ink = Theme::TEXT)
{
    // Two equal corners make an empty rectangle at the point, around which the square is centred.
    icon.paint(painter, centredIn({centre, centre}, {side, side}), ink);
}

/// A slice through a chest, as wide as `box` allows.
void drawSlice(QPainter& painter, const QRectF& box)
{
    struct Organ {
        QPointF centre;
        // Used as radii by drawEllipse, so the largest shape is 200 units wide and 144 high.
        qreal width, height;
        int grey;
    };
    // The tighter of width and height sets the scale. A panel of 195 by 149 gives min(195, 193.7)
    // / 240, about 0.81, so the body is about 161 wide and 116 high.
    const qreal unit = std::min(box.width(), box.height() * 1.3) / 240;
    painter.fillRect(box, Theme::VIEWPORT);
    painter.setPen(Qt::NoPen);
    // Painted from back to front. The second ellipse leaves a darker rim of the first, 9 units
    // wide at the sides and 8 at top and bottom.
    for (const Organ& organ : {Organ{{0, 0}, 100, 72, 70},
                               {{0, 0}, 91, 64, 120},
                               {{-46, -2}, 30, 46, 14},
                               {{50, -2}, 28, 44, 14},
                               {{10, -16}, 26, 24, 150},
                               {{0, 42}, 13, 12, 232}}) {
        painter.setBrush(QColor(organ.grey, organ.grey, organ.grey));
        painter.drawEllipse(box.center() + organ.centre * unit, organ.width * unit,
                            organ.height * unit);
    }
}

void drawViewer(QPainter& painter)
{
    paintPanel(painter, SHEET, Theme::RADIUS, Theme::SURFACE, Theme::LINE, 1);
    const Icon bar[] = {IS::backIcon_44x21,        IS::seriesListIcon_30x30,
                        IS::splitImagesIcon_30x30, IS::priorListIcon_30x30,
                        IS::infoIconMini_30x30,    IS::homeIcon_30x30};
    // Each icon sits above its mark: the second is drawn at x 408, y 24, with its number at y 56.
    for (size_t i = 0; i < std::size(bar); ++i)
        glyph(painter, bar[i], {USER_INTERFACE_MARKS[i].at.x(), 24}, 22);

    // The thumbnails start at 80, 142 and 204. Being 52 high, they leave gaps of 10 and end at
    // 256, clear of the mark at 290.
    qreal y = 80;
    for (const char* series : {"Axial", "Coronal", "Sagittal"}) {
        drawSlice(painter, {12, y, 52, 52});
        write(painter, {74, y + 18, 80, 16}, series);
        y += 62;
    }
    // Panels of 195 by 149 leave gaps of 3 both ways and end at y 375, above the strips at 383.
    for (const QPointF corner :
         {QPointF(160, 74), QPointF(358, 74), QPointF(160, 226), QPointF(358, 226)})
        drawSlice(painter, {corner, QSizeF(195, 149)});
    // Outlines the first panel as the active one. It follows the slices because drawSlice fills
    // its whole box and would cover the line.
    paintPanel(painter, {160, 74, 195, 149}, 0, Qt::NoBrush, Theme::accent(), 1);

    y = 88;
    for (const char* tool : {"tune", "rotate_right", "invert_colors", "straighten", "edit",
                             "border_inner", "replay", "play_arrow", "share"})
        glyph(painter, Icon{tool}, {576, std::exchange(y, y + 31)}, 20);
    for (const auto& [strip, caption] :
         {std::pair{QRectF(48, 383, 290, 26), "Slide to roll images"},
          {QRectF(360, 383, 160, 26), "Slide to zoom"}}) {
        // A radius of 13 is half the strip's height, which rounds its ends.
        paintPanel(painter, strip, 13, Theme::RAISED);
        write(painter, strip.adjusted(0, 6, 0, -6), caption, Qt::AlignHCenter);
    }
    glyph(painter, Icon{"lock_open"}, {576, 396}, 20);
}

void drawViewport(QPainter& painter)
{
    drawSlice(painter, SHEET);
    paintPanel(painter, SHEET, 0, Qt::NoBrush, Theme::LINE, 1);
    write(painter, {12, 12, 110, 16}, "Patient name");
    write(painter, {478, 12, 110, 16}, "Series", Qt::AlignRight);
    write(painter, {478, 30, 110, 16}, "#62", Qt::AlignRight);
    write(painter, {12, 394, 220, 16}, "Window:  width=400;  level=40");
    write(painter, {488, 394, 100, 16}, "Zoom 100%", Qt::AlignRight);
    write(painter, {14, 200, 20, 20}, "R", Qt::AlignHCenter);
    write(painter, {290, 8, 20, 20}, "A", Qt::AlignHCenter);

    const char* gestures[] = {"open_with", "zoom_out_map", "pan_tool", "touch_app"};
    for (size_t i = 0; i < std::size(gestures); ++i) {
        // The disc lies 40 below its mark. With radii of 26 and 11 that leaves 3 units between
        // them; for Drag the centre is at 300, 160.
        const QPointF centre = VIEWPORT_MARKS[i].at + QPointF(0, 40);
        paintPanel(painter, centredIn({centre, centre}, {52, 52}), 26, Theme::RAISED,
                   Theme::accent(), 1);
        glyph(painter, Icon{gestures[i]}, centre, 28);
    }
    // A pen has to be set here, since drawSlice turned it off. The ruler is 66 long, centred on x
    // 300 like its mark.
    painter.setPen(QPen(Theme::WARNING, 2));
    painter.drawLines(
        {QLineF(267, 315, 333, 315), QLineF(267, 309, 267, 321), QLineF(333, 309, 333, 321)});
}

// The drawing and its marks are template arguments, so each instance is a plain function that a
// picture can hold without captured state. The unused colour is there for the signature.
template <void (*draw)(QPainter&), const auto& marks>
void drawSketch(QPainter& painter, const QRectF& box, const QColor&)
{
    painter.translate(box.topLeft());
    // The axes scale separately, so a box of other proportions stretches the sketch and its marks
    // together.
    painter.scale(box.width() / SHEET.width(), box.height() / SHEET.height());
    draw(painter);
    int number = 0;
    for (const GuideMark& mark : marks)
        paintMarkNumber(painter, centredIn({mark.at, mark.at}, MARK), ++number);
}

template <void (*draw)(QPainter&), const auto& marks>
constexpr GuideSketch sketch{{drawSketch<draw, marks>, int(SHEET.width()), int(SHEET.height())},
                             marks};

} // namespace

// The extern declarations in the header give these constants external linkage; constexpr alone
// would keep them local to this source.
constexpr GuideSketch USER_INTERFACE_SKETCH = sketch<drawViewer, USER_INTERFACE_MARKS>;
constexpr GuideSketch VIEWPORT_SKETCH = sketch<drawViewport, VIEWPORT_MARKS>;

void paintMarkNumber(QPainter& painter, const QRectF& box, int number)
{
    paintPanel(painter, box, box.width(), Theme::accent());
    // The digits get 72 percent of the disc: in a mark of 22 units, a box of 15.84.
    drawLettering(painter, centredIn(box, box.size() * 0.72), QString::number(number),
                  Theme::ON_ACCENT);
}

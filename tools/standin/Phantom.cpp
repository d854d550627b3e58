/*
 * Computes synthetic medical images from a body made of ellipsoids. `frameOf` places a slice in
 * the body, and `paint` fills in the organs that it cuts, which gives the plain `section` that all
 * looks build on. From there `tomogram` adds grain, `radiograph` sums many sections, and
 * `sonogram` makes a fan of speckle. `values` chooses among them and stamps in the metal rod and
 * the side marker; `render` maps the values to grey through a window, and `jpeg` encodes the
 * picture. The noise depends only on slice and pixel, so the same slice gives the same values each
 * time.
 */
#include "Phantom.h"

#include "Anatomy.h"

#include <QBuffer>

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

using Values = std::vector<std::int16_t>;

constexpr std::int16_t METAL = 3071;
constexpr double ROD_RADIUS = 1.5;
constexpr double MARKER_RADIUS = 6;

// A row per tissue, a column per look.
constexpr std::int16_t SIGNAL[][5] = {
    {-1000, 8, 8, 0, 0},       // air
    {40, 380, 300, 100, 200},  // skin
    {-100, 900, 640, 90, 135}, // fat
    {50, 300, 150, 100, 70},   // muscle
    {-840, 30, 30, 14, 20},    // lung
    {20, 160, 120, 150, 20},   // lung vessel
    {185, 140, 70, 108, 10},   // blood
    {95, 470, 230, 104, 100},  // liver
    {115, 370, 470, 104, 92},  // spleen
    {170, 360, 560, 104, 60},  // kidney
    {70, 400, 330, 100, 125},  // bowel
    {12, 130, 960, 98, 5},     // fluid
    {38, 420, 340, 100, 40},   // cord
    {85, 290, 520, 110, 60},   // disc
    {230, 620, 330, 175, 40},  // marrow
    {900, 60, 50, 290, 220},   // bone
};

// The centre of the pixel at column c and row r lies at origin + across * (c * xSpacing) + down *
// (r * ySpacing). The three directions have length 1, so distances stay in millimetres.
struct Frame {
    Vector origin; // the centre of the first pixel
    Vector across;
    Vector down;
    Vector normal;
};

Frame frameOf(const Slice& slice)
{
    Frame f{{}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    if (slice.plane == Plane::Coronal)
        f = {{}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}};
    else if (slice.plane == Plane::Sagittal)
        f = {{}, {0, 1, 0}, {0, 0, -1}, {1, 0, 0}};
    // The probe rests on the belly, over the liver.
    const Vector center = slice.look == Look::Ultrasound ? Vector{-48, 2, 0} : Vector{};
    // Centres the image on the plane's middle. With 512 columns at 0.5 mm, the first pixel's
    // centre lies 0.5 * 511 / 2 = 127.75 mm before it.
    f.origin = center + f.normal * slice.location -
               f.across * (slice.xSpacing * (slice.columns - 1) / 2) -
               f.down * (slice.ySpacing * (slice.rows - 1) / 2);
    return f;
}

// Maps a vector into the space where the organ is a sphere of radius 1 around the origin, which
// turns the inside test into a length below 1.
Vector toUnit(const Organ& organ, Vector v)
{
    return {dot(organ.toUnit[0], v), dot(organ.toUnit[1], v), dot(organ.toUnit[2], v)};
}

// A row crosses an ellipsoid in one run of pixels, found by solving one quadratic.
void paint(Values& out, const Slice& slice, const Frame& frame, const Organ& organ)
{
    // `reach` bounds the organ in every direction, so a plane farther away than that can't cut it.
    const Vector offset = organ.center - frame.origin;
    if (std::abs(dot(offset, frame.normal)) > organ.reach)
        return;
    const double middle = dot(offset, frame.down);
    // Limits the work to rows near the organ. With its middle at 100 mm, a reach of 20 mm and a
    // spacing of 0.5 mm, these are rows 160 to 240.
    const int firstRow = std::max(0, int((middle - organ.reach) / slice.ySpacing));
    const int lastRow = std::min(slice.rows - 1, int((middle + organ.reach) / slice.ySpacing));
    const Vector step = toUnit(organ, frame.across * slice.xSpacing);
    const double a = dot(step, step);
    for (int row = firstRow; row <= lastRow; ++row) {
        const Vector start = frame.origin + frame.down * (row * slice.ySpacing);
        // In all three planes `across` has no z part, so z is the same along a row and one test
        // covers all of it.
        if (start.z < organ.bottom || start.z > organ.top)
            continue;
        const Vector p = toUnit(organ, start - organ.center);
        const double b = dot(p, step);
        // Column x is inside where |p + x * step|² < 1, that is a x² + 2 b x + (p·p - 1) < 0.
        // Keeping b as half the linear term removes the usual factors 4 and 2. Without a positive
        // discriminant the row misses or just touches the organ.
        const double discriminant = b * b - a * (dot(p, p) - 1);
        if (discriminant <= 0)
            continue;
        const double root = std::sqrt(discriminant);
        // Rounding both ends up gives a run that includes `from` and excludes `to`: roots 2.3 and
        // 6.4 fill columns 3 to 6.
        const int from = std::max(0, int(std::ceil((-b - root) / a)));
        const int to = std::min(slice.columns, int(std::ceil((-b + root) / a)));
        if (from < to)
            std::fill_n(&out[row * slice.columns + from], to - from,
                        SIGNAL[int(organ.tissue)][int(slice.look)]);
    }
}

Values section(const Slice& slice)
{
    Values out(std::size_t(slice.columns) * slice.rows, SIGNAL[0][int(slice.look)]);
    const Frame frame = frameOf(slice);
    // A later organ paints over an earlier one, so the order of `anatomy()` decides what lies
    // inside what.
    for (const Organ& organ : anatomy())
        paint(out, slice, frame, organ);
    return out;
}

void blur(Values& values, int columns)
{
    // Weights 1-2-1, first along the rows and then down the columns. They add up to 4, hence the
    // shift by 2: a lone 100 among zeros becomes 50, with 25 on either side. Each pass reads from
    // a copy, so that no value is smoothed twice.
    for (const std::size_t step : {1, columns}) {
        const Values sharp = values;
        for (std::size_t i = step; i + step < sharp.size(); ++i)
            values[i] = std::int16_t((sharp[i - step] + 2 * sharp[i] + sharp[i + step]) >> 2);
    }
}

// Repeatable noise from -128 to 127.
int noise(std::uint32_t seed)
{
    seed *= 0x9E3779B1u;
    seed = (seed ^ (seed >> 15)) * 0x85EBCA6Bu;
    return int((seed ^ (seed >> 13)) >> 24) - 128;
}

std::uint32_t seedOf(const Slice& slice)
{
    // Takes the location in eighths of a millimetre and leaves the low 20 bits for the pixel
    // index. Slices at least 1/8 mm apart thus get separate noise for up to 1,048,576 pixels, as
    // in 1024 by 1024.
    return std::uint32_t(int(slice.location * 8)) << 20;
}

Values tomogram(const Slice& slice)
{
    Values out = section(slice);
    const int grain = slice.look == Look::Ct ? 30 : 50;
    const std::uint32_t seed = seedOf(slice);
    for (std::uint32_t i = 0; i < out.size(); ++i)
        out[i] = std::int16_t(out[i] + (noise(seed + i) * grain >> 7));
    blur(out, slice.columns);
    return out;
}

// Sums thin sections through the body on a coarse grid, then enlarges the shadow.
Values radiograph(const Slice& slice)
{
    constexpr int GRID = 384;
    constexpr double STEP = 2.5;
    Slice coarse = slice;
    coarse.columns = coarse.rows = GRID;
    coarse.xSpacing *= double(slice.columns) / GRID;
    coarse.ySpacing *= double(slice.rows) / GRID;
    const double depth = slice.plane == Plane::Sagittal ? 165 : 115;
    Values sum(GRID * GRID);
    for (coarse.location = -depth; coarse.location < depth; coarse.location += STEP) {
        const Values layer = section(coarse);
        for (std::size_t i = 0; i < sum.size(); ++i)
            sum[i] = std::int16_t(sum[i] + layer[i]);
    }
    blur(sum, GRID);
    const QImage shadow =
        QImage(reinterpret_cast<const uchar*>(sum.data()), GRID, GRID, QImage::Format_Grayscale16)
            .scaled(slice.columns, slice.rows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_Grayscale16);
    Values out(std::size_t(slice.columns) * slice.rows);
    const double scale = 32 / depth;
    for (int row = 0, i = 0; row < slice.rows; ++row) {
        const auto* line = reinterpret_cast<const quint16*>(shadow.constScanLine(row));
        for (int column = 0; column < slice.columns; ++column, ++i) {
            const int grain = noise(i) / 6;
            out[i] = std::int16_t(line[column] * scale + grain);
        }
    }
    return out;
}

// A fan of speckle that fades with depth and lights up where the tissue changes.
Values sonogram(const Slice& slice)
{
    Values tissue = section(slice);
    blur(tissue, slice.columns);
    Values out(tissue.size());
    const std::uint32_t seed = seedOf(slice);
    for (int row = 2; row < slice.rows; ++row) {
        for (int column = 0; column < slice.columns; ++column) {
            const double x = (column - slice.columns / 2.0) / slice.rows;
            const double y = double(row) / slice.rows + 0.16;
            const double depth = std::sqrt(x * x + y * y);
            if (depth < 0.24 || depth > 1.12 || std::abs(x) > y * 0.62)
                continue;
            const int i = row * slice.columns + column;
            const int echo = tissue[i] + std::abs(tissue[i] - tissue[i - 2 * slice.columns]);
            const int cell = int(depth * 330) * 512 + int(x / depth * 130);
            const double speckle = 1 + noise(seed + cell) / 190.0;
            out[i] = std::int16_t((echo + 8) * speckle * (1.3 - depth * 0.55));
        }
    }
    blur(out, slice.columns);
    return out;
}

// Paints the pixels within `radius` millimetres of a line; `square` cuts it off at its ends.
void stamp(Values& out, const Slice& slice, QLineF line, double radius, bool square)
{
    const auto millimetres = [&](QPointF p) {
        return Vector{p.x() * slice.xSpacing, p.y() * slice.ySpacing, 0};
    };
    const Vector start = millimetres(line.p1());
    const Vector along = millimetres(line.p2()) - start;
    const double margin = radius / std::min(slice.xSpacing, slice.ySpacing) + 1;
    const QRect box = QRectF(line.p1(), line.p2())
                          .normalized()
                          .adjusted(-margin, -margin, margin, margin)
                          .toAlignedRect() &
                      QRect(0, 0, slice.columns, slice.rows);
    for (int row = box.top(); row <= box.bottom(); ++row) {
        for (int column = box.left(); column <= box.right(); ++column) {
            const Vector p = millimetres({column + 0.5, row + 0.5}) - start;
            const double t = square ? dot(p, along) / dot(along, along) : 0;
            const Vector away = p - along * t;
            if (t >= 0 && t <= 1 && dot(away, away) <= radius * radius)
                out[row * slice.columns + column] = slice.look == Look::Radiograph ? 4095 : METAL;
        }
    }
}

QString joined(Vector v)
{
    return QString("%1/%2/%3").arg(v.x, 0, 'g', 10).arg(v.y, 0, 'g', 10).arg(v.z, 0, 'g', 10);
}

} // namespace

QString Slice::orientation() const
{
    const Frame frame = frameOf(*this);
    return joined(frame.across) + "/" + joined(frame.down);
}

QString Slice::position() const
{
    return joined(frameOf(*this).origin);
}

QLineF Phantom::rod(const Slice& slice)
{
    // 96 across and 28 up make exactly 100.
    return {12 / slice.xSpacing, 36 / slice.ySpacing, 108 / slice.xSpacing, 8 / slice.ySpacing};
}

std::optional<QPointF> Phantom::leftMarker(const Slice& slice)
{
    if (slice.plane == Plane::Sagittal || slice.look == Look::Ultrasound)
        return std::nullopt;
    return QPointF(slice.columns / 2.0 + 180 / slice.xSpacing, slice.rows / 2.0);
}

Window Phantom::defaultWindow(Look look)
{
    constexpr Window WINDOWS[] = {{520, 50}, {1000, 500}, {1000, 500}, {2800, 1950}, {256, 128}};
    return WINDOWS[int(look)];
}

Values Phantom::values(const Slice& slice)
{
    if (slice.look == Look::Ultrasound)
        return sonogram(slice);
    Values out = slice.look == Look::Radiograph ? radiograph(slice) : tomogram(slice);
    stamp(out, slice, rod(slice), ROD_RADIUS, true);
    if (const auto marker = leftMarker(slice))
        stamp(out, slice, {*marker, *marker}, MARKER_RADIUS, false);
    return out;
}

QImage Phantom::render(const Slice& slice, Window window)
{
    constexpr int LOWEST = -2048, HIGHEST = 6143;
    std::vector<uchar> grey(HIGHEST - LOWEST + 1);
    for (int value = LOWEST; value <= HIGHEST; ++value) {
        const double level = (value - (window.center - 0.5)) / std::max(window.width - 1, 1e-6);
        grey[value - LOWEST] = uchar(std::lround(std::clamp(level + 0.5, 0.0, 1.0) * 255));
    }
    const Values source = values(slice);
    QImage picture(slice.columns, slice.rows, QImage::Format_Grayscale8);
    for (int row = 0, i = 0; row < slice.rows; ++row) {
        uchar* line = picture.scanLine(row);
        for (int column = 0; column < slice.columns; ++column, ++i)
            line[column] = grey[std::clamp<int>(source[i], LOWEST, HIGHEST) - LOWEST];
    }
    return picture;
}

QByteArray Phantom::jpeg(const QImage& picture)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 90);
    return buffer.data();
}

} // namespace standin

/*
 * Paints a picture through its filters in three kept stages: decoded, halved for small zooms, and
 * passed through a lookup table. load() empties the two later stages, setFilters() only the last,
 * and paint() fills in what is missing. Filters therefore run on the halved picture, and a pan, or
 * a zoom that needs the same number of halvings, reuses both results.
 */
#include "objects/display/WindowedPicture.h"

#include "platform/base/Convert.h"
#include "platform/net/PictureDecoder.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace {

using LookupTable = std::array<uchar, 256>;

// Runs the filter chain once for each of the 256 levels instead of once for each pixel. Without
// filters the table leaves levels unchanged.
LookupTable tableOf(const std::vector<ColorMatrix>& filters)
{
    LookupTable table{};
    for (int level = 0; level < 256; ++level) {
        double value = level;
        // Clamped after every filter, so their order matters: 200 with scale 2 and offset -100 is
        // cut from 300 to 255, and a further scale of 0.5 gives 128, not 150.
        for (const ColorMatrix& filter : filters)
            value = std::clamp(filter.scale * value + filter.offset, 0.0, 255.0);
        table[level] = uchar(toInt32(roundHalfUp(value)));
    }
    return table;
}

/// `source` is grey or RGB32; the result is RGB32, which paints fastest.
QImage lookUp(const QImage& source, const LookupTable& table)
{
    QImage result(source.size(), QImage::Format_RGB32);
    const int width = result.width();
    for (int y = 0; y < result.height(); ++y) {
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
        if (source.format() == QImage::Format_Grayscale8) {
            const uchar* from = source.constScanLine(y);
            // The factor copies one level into red, green and blue: 0x80 becomes 0xFF808080.
            for (int x = 0; x < width; ++x)
                to[x] = 0xFF000000U | 0x010101U * table[from[x]];
        } else {
            const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            for (int x = 0; x < width; ++x)
                to[x] = qRgb(table[qRed(from[x])], table[qGreen(from[x])], table[qBlue(from[x])]);
        }
    }
    return result;
}

/// Averages each square of four pixels; an odd last row or column is counted twice.
template <int CHANNELS>
QImage halve(const QImage& source)
{
    // Rounds up so that an odd last row or column survives: 5 columns become 3.
    QImage result((source.width() + 1) / 2, (source.height() + 1) / 2, source.format());
    const int width = result.width();
    const int lastColumn = source.width() - 1;
    for (int y = 0; y < result.height(); ++y) {
        const uchar* upper = source.constScanLine(2 * y);
        const uchar* lower = source.constScanLine(std::min(2 * y + 1, source.height() - 1));
        uchar* to = result.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const int left = 2 * x * CHANNELS;
            const int right = std::min(2 * x + 1, lastColumn) * CHANNELS;
            // The added 2 rounds to the nearest level: 1, 1, 2 and 2 give 2. In RGB32 the fourth
            // byte stays at 255.
            for (int c = 0; c < CHANNELS; ++c) {
                *to++ = uchar(
                    (upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) /
                    4);
            }
        }
    }
    return result;
}

/// Smooth scaling reads only four pixels for each one it paints. Below half size it would skip
/// some, and a fine line could vanish.
int halvingsFor(double zoom)
{
    // Also ends the loop for a zoom of 0, which doubling would never raise.
    constexpr int MOST = 6;
    int halvings = 0;
    // A zoom of 0.2 is doubled to 0.4 and then 0.8, so it takes two halvings; exactly 0.5 takes
    // none.
    for (; zoom < 0.5 && halvings < MOST; zoom *= 2)
        ++halvings;
    return halvings;
}

} // namespace

void WindowedPicture::load(const QByteArray& bytes)
{
    _decoded = decodePicture(bytes);
    // Leaves just two layouts, one or four bytes a pixel, which lookUp() and halve() rely on.
    if (!_decoded.isNull() && _decoded.format() != QImage::Format_Grayscale8)
        _decoded.convertTo(QImage::Format_RGB32);
    _reduced = _filtered = {};
}

void WindowedPicture::setFilters(const std::vector<ColorMatrix>& filters)
{
    if (std::exchange(_filters, filters) != filters)
        _filtered = {};
}

void WindowedPicture::paint(QPainter& painter, const QTransform& fromPicture, double zoom)
{
    if (isNull())
        return;
    // Must come before the test of `_filtered`, which reduced() empties when the number of
    // halvings changes.
    const QImage& source = reduced(halvingsFor(zoom));
    if (_filtered.isNull())
        _filtered = lookUp(source, tableOf(_filters));

    painter.save();
    painter.setTransform(fromPicture, true);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The target keeps the full picture size, so `fromPicture` holds at any reduction. The source
    // is the exact fraction: 5 columns halved once are stored as 3, but only 2.5 are read, which
    // leaves out the doubled edge.
    painter.drawImage(QRectF({}, size()), _filtered, QRectF({}, QSizeF(size()) / (1 << _halvings)));
    painter.restore();
}

const QImage& WindowedPicture::reduced(int halvings)
{
    if (_reduced.isNull() || halvings != _halvings) {
        _halvings = halvings;
        _filtered = {};
        // Starts again from the decoded picture, so zooming back in regains the detail.
        _reduced = _decoded;
        for (int i = 0; i < halvings; ++i)
            _reduced = _reduced.depth() == 8 ? halve<1>(_reduced) : halve<4>(_reduced);
    }
    return _reduced;
}

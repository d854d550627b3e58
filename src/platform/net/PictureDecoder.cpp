/*
 * Decodes a picture only if its first bytes name a known format and its stated size is within the
 * limits. The constructor asks for the size before a pixel is decoded, and isPicture() and
 * decodePicture() apply the same test to it.
 */
#include "platform/net/PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>

namespace {

/// Twice the largest mammogram.
constexpr qint64 MOST_PIXELS = 60'000'000;
constexpr int LONGEST_SIDE = 32'000;

const char* formatOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xD8"))
        return "jpeg";
    if (bytes.startsWith("\x89PNG"))
        return "png";
    return bytes.startsWith("GIF8") ? "gif" : nullptr;
}

class Decoder {
public:
    explicit Decoder(const QByteArray& bytes)
    {
        if (const char* format = formatOf(bytes)) {
            _buffer.setData(bytes);
            _buffer.open(QIODevice::ReadOnly);
            _reader.setDevice(&_buffer);
            _reader.setFormat(format);
            _reader.setAutoDetectImageFormat(false);
            _size = _reader.size();
        }
    }

    bool accepts() const
    {
        // Bytes of an unknown format leave _size empty and fail here. A picture of 10,000 by 6,000
        // just passes; the product is taken in 64 bits.
        return !_size.isEmpty() && std::max(_size.width(), _size.height()) <= LONGEST_SIDE &&
               qint64(_size.width()) * _size.height() <= MOST_PIXELS;
    }

    QImage read() { return accepts() ? _reader.read() : QImage(); }

private:
    QBuffer _buffer;
    QImageReader _reader;
    QSize _size;
};

} // namespace

bool isPicture(const QByteArray& bytes)
{
    return Decoder(bytes).accepts();
}

QImage decodePicture(const QByteArray& bytes)
{
    return Decoder(bytes).read();
}

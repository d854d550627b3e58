// Reads the images of one series from one long answer: a run of records, each of them header lines
// and then an encoded picture. The pictures are not decoded here.
#pragma once

#include "platform/base/Subscription.h"
#include "platform/base/Word.h"
#include "platform/net/PictureDecoder.h"
#include "services/net/streamLoader/IStreamImageLoader.h"

#include <QImage>

/// How the next bytes are read.
namespace Operation {
inline constexpr Word READING_STRING{"readingString"};
inline constexpr Word READING_IMAGE{"readingImage"};
} // namespace Operation

/// The record being read.
struct StreamLoaderCell {
    QString contentType;
    int contentSize = -1;
    ImagePtr imageInfo;
};

class StreamLoader : public IStreamImageLoader {
public:
    static constexpr int IDLE_TIME_OUT = 60000;
    static constexpr int LONGEST_LINE = 1 << 20;
    static constexpr int LARGEST_PICTURE = 128 << 20;

    void load(const QString& address) override;
    void close() override;
    bool isLoading() const override { return _isLoading; }

    static QString printLoader(const StreamLoader* loader);

protected:
    /// Makes ready for the first byte of a stream.
    void begin();
    /// Takes the next bytes, which may end anywhere.
    void parseBytes(QByteArrayView bytes);
    void endOfStream();

private:
    void beginRecord();
    qsizetype readLine(QByteArrayView bytes);
    void parseString(const QString& line);
    void beginPicture();
    qsizetype readPicture(QByteArrayView bytes);
    void finish(Handler handler, const QString& reason);
    void print(const QString& message) const;

    Subscription _stream;
    Lifetime _reading;
    bool _isLoading = false;
    Word _readingOperation = Operation::READING_STRING;
    StreamLoaderCell _cell;
    QByteArray _tempString;
    QByteArray _tempImage;
};

/// Decodes the picture of one image.
struct BytesLoader {
    QString imageId;
    ImagePtr boundledData = {};
    QImage content = {};

    /// False when the bytes are no picture.
    bool loadBytes(const QByteArray& bytes) { return !(content = decodePicture(bytes)).isNull(); }
};

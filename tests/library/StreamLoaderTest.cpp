/*
 * Checks how a stream of image records is cut into headers and pixel data, however the bytes
 * arrive. Reader stands in for the network: read() begins, hands over the chunks and ends the
 * stream, while the callbacks write each event to a log that the tests compare as one line of
 * text.
 */
#include "services/net/streamLoader/StreamLoader.h"

#include "records/library/ImageInfo.h"
#include "support/Wait.h"

namespace {

/// Feeds a reader by hand, and writes down what it reports.
class Reader : public StreamLoader {
public:
    Reader()
    {
        onImageBinaryDataReceived = [this](const StreamImageLoaderInfo& info) {
            images.push_back(info.imageInfo);
            log << info.imageInfo->id + '=' + info.imageInfo->image();
        };
        onComplete = [this](const auto&) { log << "complete"; };
        onError = [this](const auto&) { log << "error"; };
    }

    QString read(const QByteArrayList& chunks)
    {
        begin();
        for (const QByteArray& chunk : chunks)
            parseBytes(chunk);
        // An error or a close() has already ended the loading, and then the end of the stream must
        // not be reported on top.
        if (isLoading())
            endOfStream();
        return log.join(' ');
    }

    ImageList images;
    QStringList log;
};

// The first body is the four bytes A, CR, LF, A, so only the length can tell where it ends. A body
// starts after the imageId line or, in the second record, after the pixeldata line.
const QByteArray TWO_IMAGES =
    "--b\r\nContent-Length: 4\r\nwindowWidth:400\r\nrows:512.7\r\n"
    "xSpacing:0.5\r\nsliceLocation: 1:2\r\nisKeyImage: 1\r\nkeyFolder:1\r\n"
    "imageId:a\r\nA\r\nA\r\n--b\r\nContent-Length:2\r\npixeldata\r\nBB";

TEST(StreamLoader, GivesTheSameImagesWhereverTheStreamIsCut)
{
    // The first entry collects the stream as single bytes; the others cut it in two at each
    // position, the first of them with an empty left part.
    std::vector<QByteArrayList> cuts(1);
    for (qsizetype at = 0; at < TWO_IMAGES.size(); ++at) {
        cuts.front() << TWO_IMAGES.mid(at, 1);
        cuts.push_back({TWO_IMAGES.left(at), TWO_IMAGES.mid(at)});
    }
    for (const QByteArrayList& chunks : cuts) {
        Reader reader;
        ASSERT_EQ(reader.read(chunks), "a=A\r\nA =BB complete");
        const ImageInfo& first = *reader.images[0];
        // Values are taken literally: " 1" with its space does not make a key image, while "1"
        // does mark the key folder. The slice location ends at the second colon, and 512.7 rows
        // become 512.
        EXPECT_EQ(std::tuple(first.currentWindowWidth, first.rows, first.xSpacing,
                             first.sliceLocation, first.isKeyImage, first.keyFolder),
                  std::tuple(400, 512, 0.5, " 1", false, true));
        EXPECT_TRUE(std::isnan(reader.images[1]->xSpacing));
    }
}

TEST(StreamLoader, SkipsEmptyRecordsAndFailsOnBrokenOnes)
{
    const QByteArray good = "Content-Length:1\r\nimageId:g\r\nG";
    // A record without a usable length is skipped and the next one is still read. A stream that
    // ends inside a header or a body is an error, but the image before it has been delivered.
    // 4294967297 is 2^32 + 1 and must not pass for a length of 1.
    const std::pair<QByteArray, const char*> cases[] = {
        {"Content-Length:0\r\nimageId:x\r\n" + good, "g=G complete"},
        {"imageId:x\r\n" + good, "g=G complete"},
        {"Content-Length:1\nimageId:x\r\nX\r\n" + good, "g=G complete"},
        {good + "Content-Length:9\r\nimageId:x\r\nXX", "g=G error"},
        {good + "Content-Length:9\r\nimageId:x\r\n", "g=G error"},
        {good + "Content-Length:9\r\nrows:5", "g=G error"},
        {good + "\r\n--b--\r\n", "g=G complete"},
        {"Content-Length:4294967297\r\nimageId:x\r\nX" + good, "error"},
        {QByteArray(StreamLoader::LONGEST_LINE + 1, 'x') + "\r\n" + good, "error"},
    };
    for (const auto& [stream, expected] : cases)
        EXPECT_EQ(Reader().read({stream}), expected) << stream.left(60).toStdString();
}

TEST(StreamLoader, FallsSilentWhenAHandlerClosesIt)
{
    Reader reader;
    // Closing happens in the middle of parsing, with the second image already in the same chunk.
    // Neither that image nor a completion may follow.
    reader.onImageBinaryDataReceived = [&](const auto&) {
        reader.log << "image";
        reader.close();
    };
    EXPECT_EQ(reader.read({TWO_IMAGES}), "image");
}

} // namespace

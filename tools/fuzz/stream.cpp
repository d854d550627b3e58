// An image stream, handed over in pieces whose size the first byte sets. The images that it yields
// then get their edge letters and the reference line of the one before them.

#include "records/library/ImageInfo.h"
#include "services/geom/IOController.h"
#include "services/geom/ImageOrientation.h"
#include "services/geom/RLController.h"
#include "services/net/streamLoader/StreamLoader.h"

namespace {

class Reader : public StreamLoader {
public:
    Reader()
    {
        onImageBinaryDataReceived = [this](const StreamImageLoaderInfo& info) {
            images.push_back(info.imageInfo);
        };
    }

    void read(QByteArrayView bytes, qsizetype piece)
    {
        begin();
        for (qsizetype at = 0; at < bytes.size() && isLoading(); at += piece)
            parseBytes(bytes.sliced(at, std::min(piece, bytes.size() - at)));
        if (isLoading())
            endOfStream();
    }

    ImageList images;
};

void place(const ImagePtr& image, const ImagePtr& previous)
{
    IOController letters;
    letters.setImageOrientationString(image->imageOrientation);
    letters.setTransform(std::make_shared<IOCTransform>(90, Flip{-1, 1}));
    if (const auto position = letters.patientPosition())
        (void)position->toString();

    RLController lines;
    lines.setSourceImageData(ImageInfo::toRLCImageInfo(previous));
    lines.setDestinationImageData(ImageInfo::toRLCImageInfo(image));
    (void)lines.referenceLines();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    Reader reader;
    reader.read(QByteArrayView(data + 1, qsizetype(size - 1)), 1 + data[0] * 16);
    ImagePtr previous;
    for (const ImagePtr& image : reader.images)
        place(image, std::exchange(previous, image));
    return 0;
}

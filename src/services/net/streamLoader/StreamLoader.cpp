/*
 * Cuts one long HTTP answer into image records while it is still arriving. Each piece goes through
 * parseBytes, which alternates between header lines and picture bytes and keeps unfinished parts
 * in two buffers until the next piece comes. A finished picture is stored, still encoded, in its
 * ImageInfo and handed on at once. Failures and the end of the stream go through finish, which
 * closes the loader before it calls back.
 */
#include "services/net/streamLoader/StreamLoader.h"

#include "platform/base/Convert.h"
#include "platform/net/Http.h"
#include "records/library/ImageInfo.h"

namespace {

/// The most that is set aside on the word of a header alone.
constexpr int LARGEST_RESERVE = 1 << 20;

// The overloads choose the conversion by the type of the field, so a new key needs only a row in
// IMAGE_KEYS while its field has one of these types.
void assign(QString& field, const QString& value)
{
    field = value;
}
void assign(std::optional<QString>& field, const QString& value)
{
    field = value;
}
void assign(double& field, const QString& value)
{
    field = textToNumber(value);
}
void assign(int& field, const QString& value)
{
    field = textToInt(value);
}
void assign(bool& field, const QString& value)
{
    // Only "1" is true; "true" or an empty value gives false.
    field = value == u"1";
}

template <auto field>
void set(ImageInfo& image, const QString& value)
{
    assign(image.*field, value);
}

// Keys that merely fill a field. Those that also steer the reading, such as imageId, are handled
// in parseString before this table is searched.
constexpr std::pair<Word, void (*)(ImageInfo&, const QString&)> IMAGE_KEYS[] = {
    {Word("keyFolder"), set<&ImageInfo::keyFolder>},
    {Word("xSpacing"), set<&ImageInfo::xSpacing>},
    {Word("ySpacing"), set<&ImageInfo::ySpacing>},
    {Word("windowWidth"), set<&ImageInfo::defaultWindowWidth>},
    {Word("windowCenter"), set<&ImageInfo::defaultWindowCenter>},
    {Word("rows"), set<&ImageInfo::rows>},
    {Word("columns"), set<&ImageInfo::columns>},
    {Word("bitsStored"), set<&ImageInfo::bitsStored>},
    {Word("imageOrientationPatient"), set<&ImageInfo::imageOrientation>},
    {Word("imagePositionPatient"), set<&ImageInfo::imagePosition>},
    {Word("frameOfReferenceUID"), set<&ImageInfo::frameOfReferenceUID>},
    {Word("sliceLocation"), set<&ImageInfo::sliceLocation>},
    {Word("sliceThickness"), set<&ImageInfo::sliceThickness>},
    {Word("isKeyImage"), set<&ImageInfo::isKeyImage>},
    {Word("referencedSeriesId"), set<&ImageInfo::referencedSeriesId>},
};

} // namespace

void StreamLoader::load(const QString& address)
{
    begin();
    HttpRequest request;
    request.address = address;
    request.post = true;
    request.contentType = "multipart/x-mixed-replace";
    request.idleTimeOut = IDLE_TIME_OUT;

    HttpHandlers handlers;
    handlers.onData = [this](const QByteArray& piece) { parseBytes(piece); };
    handlers.onComplete = [this](const QByteArray&) { endOfStream(); };
    handlers.onError = [this](const HttpError& error) {
        // Printing comes first, since the handler that finish calls may destroy the loader.
        print((error.kind == HttpError::Security ? "onStreamSecERROR: " : "onStreamIOERROR: ") +
              error.text);
        finish(onError, error.text);
    };
    _stream = Http::send(request, std::move(handlers));
}

void StreamLoader::begin()
{
    close();
    _isLoading = true;
    beginRecord();
}

void StreamLoader::close()
{
    _isLoading = false;
    _stream.cancel();
    // Ends the watch held by a running parseBytes. Its loop then stops even if a handler has
    // already started a new stream, which sets _isLoading again.
    _reading.renew();
    _cell = {};
    _tempString.clear();
    _tempImage.clear();
}

void StreamLoader::beginRecord()
{
    // The length returns to -1, the sign that no picture is owed.
    _cell = {};
    _cell.imageInfo = std::make_shared<ImageInfo>();
    _readingOperation = Operation::READING_STRING;
}

void StreamLoader::parseBytes(QByteArrayView bytes)
{
    const auto reading = _reading.watch();
    // A handler called from within the loop may destroy the loader, so the watch must be tested
    // before the member. Each pass uses at least one byte, so the loop ends.
    while (reading && _isLoading && !bytes.isEmpty()) {
        const bool isHeader = _readingOperation == Operation::READING_STRING;
        bytes = bytes.sliced(isHeader ? readLine(bytes) : readPicture(bytes));
    }
}

qsizetype StreamLoader::readLine(QByteArrayView bytes)
{
    // Only "\r\n" ends a line, and it may be split between pieces, so the end is looked for in the
    // joined buffer. With "rows:5" and then "12\r\nxy", the calls use 6 and 4 bytes and the line
    // is "rows:512".
    const qsizetype feed = bytes.indexOf('\n');
    const qsizetype used = feed < 0 ? bytes.size() : feed + 1;
    _tempString.append(bytes.first(used));
    if (_tempString.size() > LONGEST_LINE) {
        finish(onError, "A header line is too long.");
    } else if (_tempString.endsWith("\r\n")) {
        const QString line = QString::fromLatin1(_tempString.constData(), _tempString.size() - 2);
        // The buffer is emptied before the line is acted on, because that can end in a handler
        // that destroys the loader.
        _tempString.truncate(0);
        if (line == u"pixeldata")
            beginPicture();
        else
            parseString(line);
    }
    return used;
}

void StreamLoader::parseString(const QString& line)
{
    if (printAllowed)
        print("parseString: string=" + line);
    const auto beforeColon = [](QStringView text) {
        const qsizetype colon = text.indexOf(':');
        return colon < 0 ? text : text.first(colon);
    };
    // The value runs from the first colon to the second or the line's end, with spaces kept. A
    // line without a colon is all key and has an empty value.
    const QStringView key = beforeColon(line);
    const QString value = beforeColon(QStringView(line).mid(key.size() + 1)).toString();

    if (key == u"Content-Type") {
        _cell.contentType = value;
    } else if (key == u"Content-Length") {
        // Cut to 32 bits, a huge length could pass for a small one.
        _cell.contentSize =
            toInt32(std::clamp<double>(textToNumber(value), -LARGEST_PICTURE, LARGEST_PICTURE + 1));
    } else if (key == u"imageId") {
        _cell.imageInfo->id = value;
        // The id ends the header just as a "pixeldata" line does, so the length must have come
        // before it.
        beginPicture();
    } else {
        for (const auto& [name, setField] : IMAGE_KEYS) {
            if (key == name)
                return setField(*_cell.imageInfo, value);
        }
        if (printAllowed)
            print("parseString: WARNING!: unknown property: " + key.toString());
    }
}

void StreamLoader::beginPicture()
{
    // parseString cuts a length of 5,000,000,000 to LARGEST_PICTURE + 1, which is still refused
    // here.
    if (_cell.contentSize > LARGEST_PICTURE) {
        finish(onError, "A picture is too large.");
    } else if (_cell.contentSize < 1) {
        print("parseBytes: WARNING!: image data will not be read: contentSize = " +
              QString::number(_cell.contentSize));
        // Without a positive length the picture's end is unknown, so the record is dropped and the
        // next bytes are read as header lines.
        beginRecord();
    } else {
        _readingOperation = Operation::READING_IMAGE;
        _tempImage.reserve(std::min(_cell.contentSize, LARGEST_RESERVE));
    }
}

qsizetype StreamLoader::readPicture(QByteArrayView bytes)
{
    // Takes no more than is missing, leaving the rest for the next header: with 90 of 100 bytes
    // held, a piece of 30 gives up 10.
    const qsizetype used = std::min(bytes.size(), _cell.contentSize - _tempImage.size());
    _tempImage.append(bytes.first(used));
    if (_tempImage.size() < _cell.contentSize)
        return used;

    if (_cell.contentSize > LARGEST_RESERVE)
        _tempImage.squeeze();
    const ImagePtr image = _cell.imageInfo;
    image->setDefaultImage(std::exchange(_tempImage, {}), image->defaultWindowWidth,
                           image->defaultWindowCenter);
    // Must precede the handler, after which no member may be touched. The handler is called
    // through a local copy because it may replace itself or destroy the loader.
    beginRecord();
    if (const Handler handler = onImageBinaryDataReceived)
        handler({this, {}, image});
    return used;
}

void StreamLoader::endOfStream()
{
    print("onStreamComplete");
    // A length that has been announced is owed, even if the rest of its header never came.
    if (_cell.contentSize > 0)
        finish(onError, "The stream ended inside a picture.");
    else
        finish(onComplete, {});
}

void StreamLoader::finish(Handler handler, const QString& reason)
{
    // The reason is copied before close(), as it may belong to the request being cancelled.
    // Closing first lets the handler start a new load that nothing here stops afterwards.
    const StreamImageLoaderInfo info{this, reason};
    close();
    if (handler)
        handler(info);
}

QString StreamLoader::printLoader(const StreamLoader* loader)
{
    if (!loader)
        return "[StreamLoader NULL]";
    return "[StreamLoader: studyId=" + loader->studyID + "; seriesId=" + loader->seriesID + "]";
}

void StreamLoader::print(const QString& message) const
{
    if (printAllowed && printFunction)
        printFunction(printLoader(this) + ": " + message);
}

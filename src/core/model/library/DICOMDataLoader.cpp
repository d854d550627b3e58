/*
 * Brings study lists, thumbnails and images from the server into the library behind _storage. The
 * answer to a list request is parsed in takeStudyList, which passes the studies on by notification
 * and queues their thumbnails for a single loader that takes them in turn. Image streams run side
 * by side, at most one per series, and _bitmapLoadersList is the record of what is streaming.
 * Whether a stream completes, fails or is stopped, it leaves through endStream, which settles the
 * status of its series and, after the last one, of its study.
 */
#include "core/model/library/DICOMDataLoader.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/core/AccessesModelProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/notifications/DataNotification.h"
#include "platform/device/Platform.h"
#include "services/net/streamLoader/StreamLoader.h"
#include "services/parsers/library/StudiesInformationParser.h"

namespace {

constexpr Word FAILED{"Error"};

// For series 12 and sub-type ct the address ends in 12/ct, and on the two mobile systems "?os="
// and the system's word follow.
QString streamAddress(const QString& seriesID, const QString& subType)
{
    const QString address = app().getAccessesProxy()->imagesAddress() + seriesID + '/' + subType;
    const QString os = Platform::os();
    return os == Platform::IOS || os == Platform::ANDROID ? address + "?os=" + os : address;
}

} // namespace

DICOMDataLoader::DICOMDataLoader(QString name, DICOMLibrary* library)
    : Proxy(std::move(name)), _storage(library)
{
    _studiesDataLoader.setHandlers(
        [this](const QString& answer) { takeStudyList(answer); },
        [this](const QString&) { _storage->setStudiesLoadingStatus(Status::ERROR, FAILED); });
    _seriesImagesLoader.onCompleteHandler = [this](const auto&) {
        endThumbnail(_seriesImagesLoader.graphicData());
    };
    // A null picture stands for a failure: endThumbnail stores nothing but still moves the queue
    // on, so one broken thumbnail does not hold up the rest.
    _seriesImagesLoader.onIOErrorHandler = [this](const auto&) { endThumbnail({}); };
    _seriesImagesLoader.onSecurityErrorHandler = _seriesImagesLoader.onIOErrorHandler;
}

// Defined here because destroying the unique pointers needs the complete stream type, which the
// header only declares.
DICOMDataLoader::~DICOMDataLoader() = default;

void DICOMDataLoader::loadStudiesInfo(QString urlSuffix)
{
    // Also clears the thumbnail queue, so that pictures of the old list do not delay those of the
    // new one.
    stopAllDownloads();
    _studyListUrlSuffix = urlSuffix;
    _studiesDataLoader.load(app().getAccessesProxy()->studiesAddress() + urlSuffix);
    _storage->setStudiesLoadingStatus(Status::LOADING, "Loading...");
}

void DICOMDataLoader::takeStudyList(const QString& answer)
{
    const std::optional<Xml> root = Xml::parse(answer);
    if (!root)
        return _storage->setStudiesLoadingStatus(Status::ERROR, "Data Error");
    if (const auto error = StudiesInformationParser::getErrors(*root))
        return _storage->setStudiesLoadingStatus(Status::ERROR, *error);

    const StudyList studies = StudiesInformationParser::parseCommonStudyList(*root);
    // The library can file a thumbnail only under a series it holds, so the studies are passed on
    // before their thumbnails are queued.
    sendNotification(DataNotification::ADD_STUDIY_INFO_TO_LIBRARY, studies, _storage->proxyName());
    if (studies.empty())
        return _storage->setStudiesLoadingStatus(Status::ERROR, "no studies loaded");
    _storage->setStudiesLoadingStatus(Status::COMPLETE, "Loaded");
    queueThumbnails(studies);
}

void DICOMDataLoader::queueThumbnails(const StudyList& studies)
{
    // A queue that is not empty has its head under way, and endThumbnail will go on to the new
    // entries. Starting a load here as well would break the match between the head and the picture
    // that arrives.
    const bool wasIdle = _seriesImagesTaskList.empty();
    for (const StudyPtr& study : studies) {
        // Without a node id, the picture could be filed under another patient's placeholder.
        if (study->nodeID.isEmpty())
            continue;
        for (const SeriesPtr& series : study->seriesLibrary)
            _seriesImagesTaskList.push_back({study->nodeID, series->id, series->miniatureAddress});
    }
    if (wasIdle)
        loadNextThumbnail();
}

void DICOMDataLoader::loadNextThumbnail()
{
    if (!_seriesImagesTaskList.empty())
        _seriesImagesLoader.load(_seriesImagesTaskList.front().address);
}

// The picture belongs to the head of the queue, so the queue must not be empty here; for that
// reason stopAllSeriesDownloads closes the loader as well as clearing the queue. The picture comes
// by value, since the next load reuses the loader before this one is stored.
void DICOMDataLoader::endThumbnail(QImage picture)
{
    const Thumbnail ended = _seriesImagesTaskList.front();
    _seriesImagesTaskList.pop_front();
    // The queue moves on first, because a listener may stop or restart it.
    loadNextThumbnail();
    if (!picture.isNull())
        _storage->setSeriesImage(ended.nodeID, ended.seriesID, picture);
}

void DICOMDataLoader::loadImagesFrome(QString nodeID, QString seriesID, QString subType)
{
    if (isImagesLoadingIn(nodeID, seriesID))
        return;
    // Listed first, so that a listener who asks for the emptied series opens no second stream.
    IStreamImageLoader& stream = *_bitmapLoadersList.emplace_back(std::make_unique<StreamLoader>());
    // The two ids tie the stream to its series: the handlers get just the stream and read them
    // from it.
    stream.studyID = nodeID;
    stream.seriesID = seriesID;
    stream.printFunction = [](const QString& message) { qDebug("%s", qPrintable(message)); };
    stream.onImageBinaryDataReceived = [this](const auto& info) { takeImage(info); };
    stream.onComplete = [this](const auto& info) {
        if (endedEarly(*info.parentLoader))
            endStream(info.parentLoader, Status::ERROR, FAILED);
        else
            endStream(info.parentLoader, Status::COMPLETE, "loading complete");
    };
    stream.onError = [this](const auto& info) {
        endStream(info.parentLoader, Status::ERROR, FAILED);
    };
    stream.load(streamAddress(seriesID, subType));

    _storage->removeImagesInSeries(nodeID, seriesID);
    // Emptying the series tells listeners, and one of them may have stopped the stream. LOADING
    // would then overwrite the final status with nothing left to end it.
    if (isImagesLoadingIn(nodeID, seriesID))
        _storage->setImagesLoadingStatus(nodeID, seriesID, Status::LOADING, "loading...");
}

void DICOMDataLoader::takeImage(const StreamImageLoaderInfo& info)
{
    const IStreamImageLoader& stream = *info.parentLoader;
    const auto loaded = _storage->getLoadedImagesInformationList(stream.studyID, stream.seriesID);
    // The series may have left the library while its stream was running; its images are then
    // dropped.
    if (!loaded)
        return;
    const ImagePtr& image = info.imageInfo;
    // In the library an empty id marks a free slot, so the image needs one. With 5 images loaded
    // in series 12 it becomes "5_12".
    if (image->id.isEmpty())
        image->id = QString::number(loaded->size()) + '_' + stream.seriesID;
    image->parentStudyNodeID = stream.studyID;
    image->parentSerieID = stream.seriesID;
    _storage->setImageInfo(image);
}

bool DICOMDataLoader::endedEarly(const IStreamImageLoader& stream) const
{
    // A server may end the answer in good order and still leave images out; without this, the
    // series would pass for whole and never be asked for again. An unknown count proves nothing.
    const SeriesPtr series = _storage->getSeriesInformation(stream.studyID, stream.seriesID);
    // With 40 images expected and 38 loaded this is true. A count of 0 never exceeds the loaded
    // ones, so such a series passes as complete.
    return series && series->imagesNum > series->loadedImagesInfoList->size();
}

void DICOMDataLoader::endStream(const IStreamImageLoader* stream, Word status, const QString& text)
{
    // Copied because the stream that owns the ids is destroyed two lines further down. Taking it
    // off the list before the status goes out lets a listener start the same series again.
    const QString nodeID = stream->studyID;
    const QString seriesID = stream->seriesID;
    std::erase_if(_bitmapLoadersList, [stream](const Stream& one) { return one.get() == stream; });
    _storage->setImagesLoadingStatus(nodeID, seriesID, status, text);

    // A failed series completes its study too: the images that did arrive can be viewed.
    const StudyPtr study = _storage->getStudyInformation(nodeID);
    // The study stays LOADING until its last stream has ended, and the way that one ended decides:
    // stopped sets the study back to NOT_LOADED, so that it does not pass for loaded.
    if (study && study->seriesImagesStatus == Status::LOADING && !isImagesloadingInStudy(nodeID))
        study->seriesImagesStatus =
            status == Status::STOPPED ? Status::NOT_LOADED : Status::COMPLETE;
}

const IStreamImageLoader* DICOMDataLoader::findStream(const QString& nodeID,
                                                      const QString& seriesID) const
{
    for (const Stream& stream : _bitmapLoadersList) {
        if (stream->studyID == nodeID && stream->seriesID == seriesID)
            return stream.get();
    }
    return nullptr;
}

bool DICOMDataLoader::isImagesLoadingIn(const QString& nodeID, const QString& seriesID) const
{
    return findStream(nodeID, seriesID) != nullptr;
}

bool DICOMDataLoader::isImagesloadingInStudy(const QString& nodeID) const
{
    return std::ranges::count(_bitmapLoadersList, nodeID, &IStreamImageLoader::studyID) > 0;
}

void DICOMDataLoader::stopAllDownloads()
{
    stopStudiesLoading();
    stopAllSeriesDownloads();
}

void DICOMDataLoader::stopAllSeriesDownloads()
{
    _seriesImagesLoader.close();
    _seriesImagesTaskList.clear();
    stopAllImagesDownloads();
}

void DICOMDataLoader::stopAllImagesDownloads()
{
    // Each stop takes a stream off the list and tells listeners, who may change the list further.
    // The ids are therefore collected first, and a stream that is gone by its turn is passed over.
    std::vector<std::pair<QString, QString>> running;
    running.reserve(_bitmapLoadersList.size());
    for (const Stream& stream : _bitmapLoadersList)
        running.emplace_back(stream->studyID, stream->seriesID);
    for (const auto& [nodeID, seriesID] : running)
        stopImagesDownloadsIn(nodeID, seriesID);
}

void DICOMDataLoader::stopImagesDownloadsIn(const QString& nodeID, const QString& seriesID)
{
    // The status STOPPED keeps a halted series apart from a failed one.
    if (const IStreamImageLoader* stream = findStream(nodeID, seriesID))
        endStream(stream, Status::STOPPED, "stopped");
}

void DICOMDataLoader::stopStudiesLoading()
{
    _studiesDataLoader.close();
}

void DICOMDataLoader::clear()
{
    stopAllDownloads();
    _studyListUrlSuffix.reset();
}

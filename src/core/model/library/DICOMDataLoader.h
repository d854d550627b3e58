// Fills the library from the server: one study list at a time, then the thumbnails one by one, and
// an image stream for each series that is asked for.
#pragma once

#include "platform/bus/Proxy.h"
#include "records/core/IClearable.h"
#include "records/library/LibraryFwd.h"
#include "services/net/SimpleDataLoader.h"
#include "services/net/SimpleGraphicLoader.h"

#include <deque>

class DICOMLibrary;
class IStreamImageLoader;
struct StreamImageLoaderInfo;

class DICOMDataLoader : public Proxy, public IClearable {
public:
    DICOMDataLoader(QString name, DICOMLibrary* library);
    ~DICOMDataLoader() override;

    DICOMLibrary* storage() const { return _storage; }

    /// Stops every download first, image streams included.
    void loadStudiesInfo(QString urlSuffix);
    /// That of the session's last request.
    const std::optional<QString>& studyListUrlSuffix() const { return _studyListUrlSuffix; }

    /// Empties the series and streams it anew, unless it is streaming already.
    void loadImagesFrome(QString nodeID, QString seriesID, QString subType);
    bool isImagesLoadingIn(const QString& nodeID, const QString& seriesID) const;
    bool isImagesloadingInStudy(const QString& nodeID) const;

    void stopAllDownloads();
    /// The thumbnails and the image streams.
    void stopAllSeriesDownloads();
    void stopAllImagesDownloads();
    void stopImagesDownloadsIn(const QString& nodeID, const QString& seriesID);
    void stopStudiesLoading();

    /// Stops everything, and forgets which list the user who signs out was looking at.
    void clear() override;

private:
    using Stream = std::unique_ptr<IStreamImageLoader>;

    void takeStudyList(const QString& answer);
    void queueThumbnails(const StudyList& studies);
    void loadNextThumbnail();
    void endThumbnail(QImage picture);
    void takeImage(const StreamImageLoaderInfo& info);
    /// Whether a stream that the server ended brought fewer images than its series holds.
    bool endedEarly(const IStreamImageLoader& stream) const;
    void endStream(const IStreamImageLoader* stream, Word status, const QString& text);
    const IStreamImageLoader* findStream(const QString& nodeID, const QString& seriesID) const;

    struct Thumbnail {
        QString nodeID;
        QString seriesID;
        QString address;
    };

    DICOMLibrary* _storage;
    std::optional<QString> _studyListUrlSuffix;
    SimpleDataLoader _studiesDataLoader;
    SimpleGraphicLoader _seriesImagesLoader;
    std::deque<Thumbnail> _seriesImagesTaskList; ///< Its head is being loaded.
    std::vector<Stream> _bitmapLoadersList;
};

class DICOMDataLoaderProxy : public DICOMDataLoader {
public:
    static constexpr Word NAME{"DICOMDataLoaderProxy"};

    explicit DICOMDataLoaderProxy(DICOMLibrary* library) : DICOMDataLoader(NAME, library) {}
};

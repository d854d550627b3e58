// The studies that the server has listed, with their series and images, and what each of the
// viewer's panel keys has selected. An operation that names something the library does not hold
// does nothing, and a query for it gives null or an empty list.
#pragma once

#include "platform/bus/Proxy.h"
#include "records/core/IClearable.h"
#include "records/library/ImageInfo.h"
#include "records/library/LibraryChanges.h"
#include "records/library/SeriesInfo.h"
#include "records/library/StudyInfo.h"

#include <map>

class DICOMLibrary : public Proxy, public IClearable {
public:
    using Proxy::Proxy;

    // The study list

    const QString& settingContentMode() const { return _settingContentMode; }
    void setSettingContentMode(const QString& mode) { _settingContentMode = mode; }
    const QString& getStudiesLoadingStatus() const { return _studiesStatus; }
    const QString& studiesLoadingInfo() const { return _studiesLoadingInfo; }
    /// The word that is current already changes nothing, not even the text.
    void setStudiesLoadingStatus(const QString& status, const QString& text);

    /// Replaces or merges, by the content mode, which then goes back to "rewrite".
    void setStudyList(StudyList studies);
    /// Drops the placeholders of an import that has ended.
    void removeEmptyContent();
    const std::shared_ptr<IStudyFilter>& studyFilter() const { return _studyFilter; }
    /// Also deselects the studies that it excludes.
    void setStudyFilter(std::shared_ptr<IStudyFilter> filter);
    /// Its panels move to the nearest study that the filter admits.
    void removeStudy(StudyPtr study);
    /// Frees a study's pictures.
    void removeStudyContent(const QString& nodeID);
    /// Keeps the filter and the content mode.
    void resetLibrary();
    void clear() override { resetLibrary(); }

    // What the loader delivers

    void setImageInfo(const ImagePtr& image);
    void removeImagesInSeries(const QString& nodeID, const QString& seriesID);
    void setImagesLoadingStatus(const QString& nodeID, const QString& seriesID,
                                const QString& status, const QString& text);
    void setSeriesImage(const QString& nodeID, const QString& seriesID, const QImage& picture);
    void setSeriesLoadingStatus(const QString& nodeID, const QString& status, const QString& text);
    void setStudyImage(const QString& nodeID, const QImage& picture);

    // Content. Copy a study list before doing anything that may change the library.

    /// The studies that the filter admits.
    const StudyList& getStudiesInformationList() const { return _filteredStudyLibrary; }
    const StudyList& getUnfilteredStudyList() const { return _unfilteredStudyLibrary; }
    QStringList getUnfilteredStudyUIDList() const;
    StudyPtr getStudyInformation(const QString& nodeID) const;
    SeriesList getSeriesInformationList(const QString& nodeID) const;
    SeriesPtr getSeriesInformation(const QString& nodeID, const QString& seriesID) const;
    ImageList getImagesInformationList(const QString& nodeID, const QString& seriesID) const;
    CollectionPtr<ImagePtr> getLoadedImagesInformationList(const QString& nodeID,
                                                           const QString& seriesID) const;
    ImagePtr getImageInformation(const QString& nodeID, const QString& seriesID,
                                 const QString& imageID) const;

    // Selecting. The user's choices of a study or series go through the selection commands, which
    // prepare the panel first. An empty node id is no study; an empty series id is the study's
    // placeholder series, if it has one.

    void selectStudy(QString nodeID, QString key, bool selectFirst = true);
    /// Takes the series from any other key, and changes the key's study if need be.
    void selectSerie(QString nodeID, QString seriesID, QString key, bool selectFirst = true);
    void selectLoadedImage(const QString& nodeID, const QString& seriesID, const QString& imageID,
                           const QString& key);
    void selectFirstStudy(const QString& key);
    void selectFirstSerie(const QString& nodeID, const QString& key);
    void selectFirstLoadedImage(const QString& nodeID, const QString& seriesID, const QString& key);
    /// Stepping wraps around, and starts at the first image when the given one is not loaded.
    void nextLoadedImage(const QString& nodeID, const QString& seriesID, const QString& imageID,
                         const QString& key);
    void previousLoadedImage(const QString& nodeID, const QString& seriesID, const QString& imageID,
                             const QString& key);
    void nextLoadedImageInCurrentSession(const QString& key);
    void previousLoadedImageinCurrentSession(const QString& key);

    // The selection

    StudyPtr getSelectedStudy(const QString& key) const { return selection(key).study; }
    SeriesPtr getSelectedSeries(const QString& key) const { return selection(key).series; }
    ImagePtr getSelectedLoadedImage(const QString& key) const { return selection(key).image; }
    QString getSelectedStudyNodeID(const QString& key) const;
    QString getSelectedSerieID(const QString& key) const;
    QString getSelectedLoadedImageID(const QString& key) const { return selection(key).imageID; }
    /// A key that has had no selection holds no id at all, not even the empty one.
    bool holdsStudyID(const QString& key, const QString& nodeID) const;
    bool holdsSeriesID(const QString& key, const QString& seriesID) const;

    QStringList studyIsSelectedForKeys(const StudyPtr& study) const;
    QStringList seriesIsSelectedForKeys(const SeriesPtr& series) const;
    QStringList imageIsSelectedForKeys(const ImagePtr& image) const;
    /// Every key that has had a study since the last reset, or else "0".
    QStringList keysList() const;
    bool getHasNextSeries(const QString& key) const;
    bool getHasPreviousSeries(const QString& key) const;

private:
    struct Selection {
        std::optional<QString> studyID;
        bool hadSeries = false;
        QString imageID;
        StudyPtr study;
        SeriesPtr series;
        ImagePtr image;
    };

    template <class Body>
    void announce(Notification<Body> notification, std::type_identity_t<Body> body = {}) const
    {
        sendNotification(notification, std::move(body), proxyName());
    }

    void mergeStudyList(const StudyList& studies);
    void compareStudyInfo(const StudyPtr& arriving, StudyList& placeholders);
    void indexStudy(const StudyPtr& study);
    void indexStudies();
    bool admits(const StudyPtr& study) const;
    void filterStudyList();
    QString neighbourOf(const StudyPtr& study) const;
    void emptyStudy(const StudyPtr& study);
    void updateAncillaryImageArrays(const StudyPtr& study, const SeriesPtr& series,
                                    const ImagePtr& slot);

    const Selection& selection(const QString& key) const;
    template <class Record>
    QStringList keysHolding(Record Selection::*level, const Record& record) const;
    SeriesPtr selectableSeries(const QString& nodeID, const QString& seriesID) const;
    void markStudy(const StudyPtr& study) const;
    void releaseSeries(const SeriesPtr& series) const;
    void step(const SeriesPtr& series, const QString& imageID, const QString& key, int direction);
    void showImage(ImagePtr image, QString key);

    QString _settingContentMode = SettingContentMode::REWRITE;
    QString _studiesLoadingInfo = "Not loaded.";
    QString _studiesStatus = Status::NOT_LOADED;
    std::shared_ptr<IStudyFilter> _studyFilter;
    StudyList _unfilteredStudyLibrary;
    StudyList _filteredStudyLibrary;
    QHash<QString, StudyPtr> _studiesByNodeID; ///< The first study of each id.
    std::map<QString, Selection> _selections;
};

class DICOMLibraryProxy : public DICOMLibrary {
public:
    static constexpr Word NAME{"DICOMLibraryProxy"};

    DICOMLibraryProxy() : DICOMLibrary(NAME) {}
};

// The library's selection. Listeners and commands call back in between the steps, so the order of
// the steps matters, and nothing is held by reference across a notification.
#include "core/facade/ApplicationFacade.h"
#include "core/model/display/ToolsProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/notifications/SelectNotification.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "services/help/DLService.h"

// A key without an entry gets one shared empty selection, so the getters can read its fields
// without a null check, and looking a key up adds no entry to the map.
const DICOMLibrary::Selection& DICOMLibrary::selection(const QString& key) const
{
    static const Selection nothing;
    const auto found = _selections.find(key);
    return found == _selections.end() ? nothing : found->second;
}

template <class Record>
QStringList DICOMLibrary::keysHolding(Record Selection::*level, const Record& record) const
{
    QStringList keys;
    for (const auto& [key, selected] : _selections) {
        // Keys with nothing selected hold null at that level, so without the first test a null
        // record would match all of them.
        if (record && selected.*level == record)
            keys << key;
    }
    return keys;
}

// Does nothing when the key already holds the study, even if selectFirst is set. An unknown id
// counts as no study and so deselects the current one.
void DICOMLibrary::selectStudy(QString nodeID, QString key, bool selectFirst)
{
    const StudyPtr study = nodeID.isEmpty() ? nullptr : getStudyInformation(nodeID);
    const StudyPtr former = getSelectedStudy(key);
    if (study == former)
        return;
    // One holder means that this key is the last panel on the former study, so its image caches
    // can go. The count has to be taken before the selection below changes. A null former study
    // counts zero.
    if (studyIsSelectedForKeys(former).size() == 1) {
        for (const SeriesPtr& series : former->seriesLibrary)
            std::ranges::for_each(series->imageLibrary, &ImageInfo::clearCache);
    }
    // Both fields are stored before the marking, because markStudy works out the flags from the
    // selections. If "0" and "1" hold the former study and "0" leaves it, boundKeys becomes just
    // "1" and isSelected stays true.
    _selections[key].study = study;
    _selections[key].studyID = study ? nodeID : QString();
    markStudy(former);
    markStudy(study);
    announce(DICOMLibraryNotification::STUDY_SELECTED, {study, key});
    if (selectFirst)
        selectFirstSerie(nodeID, key);
}

void DICOMLibrary::markStudy(const StudyPtr& study) const
{
    if (!study)
        return;
    const QStringList keys = studyIsSelectedForKeys(study);
    study->isSelected = !keys.isEmpty();
    study->boundKeys = keys;
}

void DICOMLibrary::selectFirstStudy(const QString& key)
{
    const StudyList& studies = _filteredStudyLibrary;
    selectStudy(studies.empty() ? QString() : studies.front()->nodeID.get(), key);
}

void DICOMLibrary::selectFirstSerie(const QString& nodeID, const QString& key)
{
    const SeriesList series = getSeriesInformationList(nodeID);
    selectSerie(nodeID, series.empty() ? QString() : series.front()->id, key);
}

SeriesPtr DICOMLibrary::selectableSeries(const QString& nodeID, const QString& seriesID) const
{
    return nodeID.isEmpty() ? nullptr : getSeriesInformation(nodeID, seriesID);
}

// Frees the new series from other keys, releases the former one, stores the choice, brings the
// study into line, and only then updates the tools and tells the listeners. Selecting the series
// that the key already holds ends at once, without touching the image.
void DICOMLibrary::selectSerie(QString nodeID, QString seriesID, QString key, bool selectFirst)
{
    const SeriesPtr series = selectableSeries(nodeID, seriesID);
    const SeriesPtr former = getSelectedSeries(key);
    if (series == former)
        return;
    // The list of keys is a separate copy, so the selections may change while the loop runs. This
    // key is not in it, since its series differs, and a null series gives an empty list.
    for (const QString& other : seriesIsSelectedForKeys(series))
        sendNotification(SelectNotification::SELECT_SERIES, {nodeID, {}, {}, other});
    if (former)
        releaseSeries(former);

    _selections[key].series = series;
    _selections[key].hadSeries = true;
    if (series) {
        series->boundedKey = key;
        series->isSelected = true;
        // The series is already stored here, so whoever handles the study change finds the new
        // series under this key.
        if (!holdsStudyID(key, nodeID))
            sendNotification(SelectNotification::SELECT_STUDY, {nodeID, {}, {}, key, false});
    }
    if (auto* tools = app().getToolProxy(key)) {
        tools->setSeriesModality(series ? series->modality.get() : QString());
        tools->updateSelectedSeries(series);
    }
    announce(DICOMLibraryNotification::SERIES_SELECTED, {series, key});
    if (selectFirst)
        selectFirstLoadedImage(nodeID, seriesID, key);
}

void DICOMLibrary::releaseSeries(const SeriesPtr& series) const
{
    // selectSerie calls this before it overwrites the key's selection, so the key itself still
    // counts as one holder. Fewer than two therefore means that no other key shows these images,
    // and their settings may be reset.
    if (seriesIsSelectedForKeys(series).size() < 2)
        std::ranges::for_each(series->loadedImagesInfoList->items(),
                              &ImageInfo::resetImageToDefault);
    series->isSelected = false;
    series->boundedKey = QString();
}

void DICOMLibrary::selectFirstLoadedImage(const QString& nodeID, const QString& seriesID,
                                          const QString& key)
{
    const auto images = getLoadedImagesInformationList(nodeID, seriesID);
    const bool hasImages = images && !images->isEmpty();
    // With nothing loaded the empty id normally matches no image, so selectLoadedImage clears the
    // image that the key still holds from before.
    selectLoadedImage(nodeID, seriesID, hasImages ? images->at(0)->id.get() : QString(), key);
}

// An id that is not among the loaded images leaves the pointer null, which deselects. If two
// loaded images share an id, the last one wins. An image that is already current is not announced
// again.
void DICOMLibrary::selectLoadedImage(const QString& nodeID, const QString& seriesID,
                                     const QString& imageID, const QString& key)
{
    ImagePtr image;
    if (const SeriesPtr series = selectableSeries(nodeID, seriesID)) {
        for (const ImagePtr& loaded : *series->loadedImagesInfoList) {
            if (loaded->id == imageID)
                image = loaded;
        }
    }
    if (image != getSelectedLoadedImage(key))
        showImage(image, key);
}

void DICOMLibrary::showImage(ImagePtr image, QString key)
{
    // Pointer and id are stored before the tools and listeners run, so that both see the new image
    // when they ask the library.
    _selections[key].image = image;
    _selections[key].imageID = image ? image->id.get() : QString();
    if (auto* tools = app().getToolProxy(key))
        tools->setOriginAndDefaultWindowLevel(image);
    announce(DICOMLibraryNotification::LOADED_IMAGE_SELECTED, {image, key});
}

// Goes to showImage directly, so a series with a single image sets up the tools and announces that
// same image again on each step.
void DICOMLibrary::step(const SeriesPtr& series, const QString& imageID, const QString& key,
                        int direction)
{
    if (!series || series->loadedImagesInfoList->isEmpty())
        return;
    const CollectionPtr<ImagePtr>& images = series->loadedImagesInfoList;
    const int index = DLService::findImageIndexInListById(images, imageID);
    // Adding the size keeps the left operand from going negative, as C++ would give -1 for -1 % 5.
    // With five images, a step forward from index 4 gives 10 % 5 = 0, and a step back from 0 gives
    // 4 % 5 = 4.
    showImage(images->at(index < 0 ? 0 : (index + direction + images->size()) % images->size()),
              key);
}

void DICOMLibrary::nextLoadedImage(const QString& nodeID, const QString& seriesID,
                                   const QString& imageID, const QString& key)
{
    step(selectableSeries(nodeID, seriesID), imageID, key, 1);
}

void DICOMLibrary::previousLoadedImage(const QString& nodeID, const QString& seriesID,
                                       const QString& imageID, const QString& key)
{
    step(selectableSeries(nodeID, seriesID), imageID, key, -1);
}

// A key without a study yields an empty node id, which selectableSeries turns into null, so the
// step does nothing.
void DICOMLibrary::nextLoadedImageInCurrentSession(const QString& key)
{
    nextLoadedImage(getSelectedStudyNodeID(key), getSelectedSerieID(key),
                    getSelectedLoadedImageID(key), key);
}

void DICOMLibrary::previousLoadedImageinCurrentSession(const QString& key)
{
    previousLoadedImage(getSelectedStudyNodeID(key), getSelectedSerieID(key),
                        getSelectedLoadedImageID(key), key);
}

QString DICOMLibrary::getSelectedStudyNodeID(const QString& key) const
{
    // Never selected and deselected both come out as an empty string here; holdsStudyID tells them
    // apart.
    return selection(key).studyID.value_or(QString());
}

QString DICOMLibrary::getSelectedSerieID(const QString& key) const
{
    // A selected placeholder gains its id when the import delivers the series.
    const SeriesPtr series = getSelectedSeries(key);
    return series ? series->id : QString();
}

bool DICOMLibrary::holdsStudyID(const QString& key, const QString& nodeID) const
{
    // An optional without a value equals no string, so an empty nodeID matches only after a
    // selection has stored the empty id.
    return selection(key).studyID == nodeID;
}

bool DICOMLibrary::holdsSeriesID(const QString& key, const QString& seriesID) const
{
    // The id is read from the live series, so hadSeries has to record separately that a selection
    // was ever made.
    return selection(key).hadSeries && getSelectedSerieID(key) == seriesID;
}

QStringList DICOMLibrary::studyIsSelectedForKeys(const StudyPtr& study) const
{
    return keysHolding(&Selection::study, study);
}

QStringList DICOMLibrary::seriesIsSelectedForKeys(const SeriesPtr& series) const
{
    return keysHolding(&Selection::series, series);
}

QStringList DICOMLibrary::imageIsSelectedForKeys(const ImagePtr& image) const
{
    return keysHolding(&Selection::image, image);
}

QStringList DICOMLibrary::keysList() const
{
    QStringList keys;
    // Not a structured binding: clang-tidy 16 crashes on one whose optional member is tested.
    for (const auto& entry : _selections) {
        // Tests the id and not the study pointer, so a key whose study was deselected still
        // counts, while an entry made by a series or image selection alone does not.
        if (entry.second.studyID)
            keys << entry.first;
    }
    return keys.isEmpty() ? QStringList{TService::DEFAULT_KEY} : keys;
}

bool DICOMLibrary::getHasNextSeries(const QString& key) const
{
    const StudyPtr study = getSelectedStudy(key);
    // Compares pointers with the last series only. A key with a study but no series therefore gets
    // true, and a study's only series, once selected, gets false here and in getHasPreviousSeries.
    return study && !study->seriesLibrary.empty() &&
           study->seriesLibrary.back() != getSelectedSeries(key);
}

bool DICOMLibrary::getHasPreviousSeries(const QString& key) const
{
    const StudyPtr study = getSelectedStudy(key);
    return study && !study->seriesLibrary.empty() &&
           study->seriesLibrary.front() != getSelectedSeries(key);
}

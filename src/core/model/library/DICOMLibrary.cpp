// The library's content. DICOMLibrarySelection.cpp has the selection.
#include "core/model/library/DICOMLibrary.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/display/ToolsProxy.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/notifications/SelectNotification.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "services/help/DLService.h"

#include <QSet>

namespace {

namespace News = DICOMLibraryNotification;

// Shared by the places that give up the images of a series or a slot.
constexpr Word NOT_LOADED_TEXT{"not loaded"};

// Takes over the description of the study but not its node id, series, picture or image counters,
// which the known study keeps across a merge.
void copyStudy(const StudyInfo& source, StudyInfo& target)
{
    using S = StudyInfo;
    // The plain fields go first, so that the observers of the others find them current.
    copyFields(source, target, &S::appointmentStatus, &S::facility, &S::physicianConnectId,
               &S::content, &S::hasLabReport, &S::referringPhysicianName, &S::patientDOB,
               &S::examDate, &S::modalities, &S::owner, &S::type, &S::accessionNumber, &S::author,
               &S::isLoadedOnServer, &S::ownership, &S::editable, &S::patientBirthDate,
               &S::patientId, &S::patientName, &S::studyDate, &S::studyDescription,
               &S::studyInstanceUid, &S::subType, &S::uploaded, &S::totalImages);
    // An error is lifted once the server reports the study complete. Any other status of the known
    // study stands, so a merge does not disturb a load under way.
    if (target.status == Status::ERROR && source.status == Status::COMPLETE)
        copyFields(source, target, &S::loadingInfo, &S::status);
}

void copySeries(const SeriesInfo& source, SeriesInfo& target)
{
    using S = SeriesInfo;
    // The id is copied too, since the target may be a placeholder that becomes this series. Images
    // and loading status stay as they are.
    copyFields(source, target, &S::id, &S::name, &S::number, &S::keyImages, &S::thumbOrigWW,
               &S::thumbOrigWC, &S::thumbDefWW, &S::thumbDefWC, &S::miniatureAddress, &S::modality,
               &S::description, &S::isLoadedOnServer, &S::imagesNum);
}

// Updates the series of the same id, else turns a placeholder without an id into the arriving
// series, else appends it. If a study knows one such placeholder and series 7 and 8 arrive, 7
// takes the placeholder over and 8 is appended.
void compareSeriesInfo(const SeriesPtr& arriving, SeriesList& known)
{
    const SeriesPtr placeholder = DLService::findBy(known, &SeriesInfo::id, QString());
    if (const SeriesPtr same = DLService::findBy(known, &SeriesInfo::id, arriving->id))
        copySeries(*arriving, *same);
    else if (placeholder && !placeholder->isLoadedOnServer)
        copySeries(*arriving, *placeholder);
    else
        known.push_back(arriving);
}

/// A study without a node id is known only by its instance and its patient. Each placeholder
/// stands for one arriving study, so it leaves the list when it is taken.
StudyPtr takePlaceholder(StudyList& placeholders, const StudyInfo& arriving)
{
    const auto found = std::ranges::find_if(placeholders, [&](const StudyPtr& study) {
        return study->studyInstanceUid == arriving.studyInstanceUid &&
               study->patientId == arriving.patientId;
    });
    if (found == placeholders.end())
        return nullptr;
    StudyPtr study = *found;
    placeholders.erase(found);
    return study;
}

bool isPlaceholder(const StudyPtr& study)
{
    return study->nodeID.isEmpty();
}

/// Whether the index still tells the slots before the first empty one, and their ids.
bool describes(const SlotIndex& index, const ImageList& images)
{
    // Looks at the border instead of walking all slots. With 3 filled of 10, the third slot must
    // have an id, the fourth must have none, and the index must hold 3 ids. The size test comes
    // first, as it guards the access to the slots. Two filled slots with the same id make the
    // counts differ, so such a series is indexed anew each time.
    const auto filled = static_cast<std::size_t>(index.filled);
    return filled <= images.size() && (filled == 0 || !images[filled - 1]->id.isEmpty()) &&
           (filled == images.size() || images[filled]->id.isEmpty()) &&
           index.positions.size() == index.filled;
}

void reindex(SlotIndex& index, const ImageList& images)
{
    // Starts from nothing, so that ids of slots since emptied or refilled do not linger.
    index = {};
    for (const ImagePtr& slot : images) {
        if (slot->id.isEmpty())
            break;
        const int position = index.filled++;
        if (!index.positions.contains(slot->id)) // A search from the front finds the first.
            index.positions.insert(slot->id, position);
    }
}

/// The slot that has the id, else the first empty one, else the end.
int slotFor(const QString& id, SlotIndex& index, const ImageList& images)
{
    if (!describes(index, images))
        reindex(index, images);
    // The border check does not notice an id that changed further in front, so a position found
    // here is compared with the slot itself before it is used.
    const int known = index.positions.value(id, -1);
    if (known >= 0 && images[static_cast<std::size_t>(known)]->id == id)
        return known;
    if (known >= 0) {
        // The slot now has another id, so the index is out of date although its border looks
        // right. After the rebuild the id is either found elsewhere or goes to the first empty
        // slot.
        reindex(index, images);
        return index.positions.value(id, index.filled);
    }
    // An unknown id gets the position behind the filled slots, which is the first empty one, or
    // the end when all are taken.
    return index.filled;
}

/// Fills the slot of the same id, else the first empty one, else a new one.
ImagePtr placeImage(const ImagePtr& image, SeriesInfo& series)
{
    // Slots fill from the front, so none behind the first empty one can have the id.
    ImageList& images = series.imageLibrary;
    SlotIndex& index = series.slotIndex;
    const int found = slotFor(image->id, index, images);
    // Positions in the index lie below the filled count, so equality means that the id is new to
    // the series.
    const bool isNew = found == index.filled;
    // With 3 of 10 slots filled, a new id goes to index 3 and gets position 4. With all 10 filled,
    // the image itself is appended as the eleventh.
    ImagePtr slot = found == int(images.size()) ? images.emplace_back(image)
                                                : images[static_cast<std::size_t>(found)];
    // An existing slot keeps its object and takes over the content, so that those who hold the
    // slot see the new image. An appended image is the slot already.
    if (slot != image)
        ImageInfo::copyImageInfo(image, slot);
    slot->positionInList = found + 1;
    // Keeps the index in step without a rebuild: the id gets the old count as its position, and
    // the count goes up by one.
    if (isNew)
        index.positions.insert(slot->id, index.filled++);
    return slot;
}

} // namespace

void DICOMLibrary::setStudiesLoadingStatus(const QString& status, const QString& text)
{
    // A repeat of the status in force is dropped along with its text.
    if (std::exchange(_studiesStatus, status) == status)
        return;
    _studiesLoadingInfo = text;
    announce(News::STUDY_LOAD_STATUS, text);
}

// Replaces the library's studies, or merges the arriving ones into them if COMPARE was set. That
// mode holds for a single call.
void DICOMLibrary::setStudyList(StudyList studies)
{
    // Set back first, so that a reload which a listener asks for keeps the mode that it sets.
    if (std::exchange(_settingContentMode, SettingContentMode::REWRITE) ==
        SettingContentMode::COMPARE)
        return mergeStudyList(studies);

    _unfilteredStudyLibrary = std::move(studies);
    // The index and the filtered list are derived from the full list, so both are renewed before
    // anyone is told.
    indexStudies();
    filterStudyList();
    announce(News::STUDY_LIST_UPDATED);
    // The first series stays on the key that takes it last, which should be the main panel.
    const QStringList keys = keysList();
    std::for_each(keys.rbegin(), keys.rend(),
                  [this](const QString& key) { selectFirstStudy(key); });
}

void DICOMLibrary::mergeStudyList(const StudyList& studies)
{
    // Collected before the loop, because compareStudyInfo may add arriving placeholders to the
    // library. If two alike arrive and one is known, the first takes the known one and the second
    // is added, instead of both ending up in the same study.
    StudyList placeholders;
    std::ranges::copy_if(_unfilteredStudyLibrary, std::back_inserter(placeholders), isPlaceholder);
    QSet<QString> listed;
    for (const StudyPtr& study : studies) {
        compareStudyInfo(study, placeholders);
        listed << study->nodeID;
    }
    // Studies with a node id that the new list lacks are removed, while placeholders stay. The
    // loop needs a copy, as removeStudy shortens the list.
    for (const StudyPtr& study : StudyList(_unfilteredStudyLibrary)) {
        if (!isPlaceholder(study) && !listed.contains(study->nodeID))
            removeStudy(study);
    }
    // An empty list has added nothing, and removeStudy has already taken the lost studies out of
    // the filtered list.
    if (studies.empty())
        return;
    filterStudyList();
    announce(News::STUDY_LIST_UPDATED);
}

void DICOMLibrary::compareStudyInfo(const StudyPtr& arriving, StudyList& placeholders)
{
    // A known study keeps its object and is updated in place, so selections that point to it stay
    // valid. An unknown one enters the library as the arriving object itself.
    const StudyPtr known = isPlaceholder(arriving) ? takePlaceholder(placeholders, *arriving)
                                                   : getStudyInformation(arriving->nodeID);
    if (!known) {
        _unfilteredStudyLibrary.push_back(arriving);
        indexStudy(arriving);
        return;
    }
    copyStudy(*arriving, *known);
    const QStringList ids = DLService::getSeriesIDList(arriving->seriesLibrary);
    // Series that the server no longer lists go. One without an id stays, so that
    // compareSeriesInfo can turn it into an arriving series.
    std::erase_if(known->seriesLibrary, [&](const SeriesPtr& series) {
        return !series->id.isEmpty() && !ids.contains(series->id);
    });
    for (const SeriesPtr& series : SeriesList(arriving->seriesLibrary))
        compareSeriesInfo(series, known->seriesLibrary);
    announce(News::SERIES_LIST_UPDATED, known);
}

void DICOMLibrary::indexStudy(const StudyPtr& study)
{
    // When several studies share a node id, as all placeholders share the empty one, the index
    // keeps the first, just as a search from the front would.
    if (StudyPtr& first = _studiesByNodeID[study->nodeID]; !first)
        first = study;
}

void DICOMLibrary::indexStudies()
{
    _studiesByNodeID.clear();
    for (const StudyPtr& study : _unfilteredStudyLibrary)
        indexStudy(study);
}

// Having no filter, or a filter that gives no list, admits everything; a filter with an empty list
// admits nothing.
bool DICOMLibrary::admits(const StudyPtr& study) const
{
    if (!_studyFilter)
        return true;
    const std::optional<QStringList>& allowed = _studyFilter->allowedStudies();
    return !allowed || allowed->contains(study->nodeID);
}

void DICOMLibrary::filterStudyList()
{
    _filteredStudyLibrary.clear();
    std::ranges::copy_if(_unfilteredStudyLibrary, std::back_inserter(_filteredStudyLibrary),
                         [this](const StudyPtr& study) { return admits(study); });
}

void DICOMLibrary::setStudyFilter(std::shared_ptr<IStudyFilter> filter)
{
    _studyFilter = std::move(filter);
    filterStudyList();
    announce(News::STUDY_LIST_UPDATED);
    for (const QString& key : keysList()) {
        const StudyPtr study = getSelectedStudy(key);
        // A key must not go on showing a study that the new filter hides, so its selection is
        // emptied by a request without ids.
        if (study && std::ranges::count(_filteredStudyLibrary, study) == 0)
            sendNotification(SelectNotification::SELECT_STUDY, {{}, {}, {}, key});
    }
}

// Drops the studies without a node id, and in the others the series that have no id or no images.
// Each study that loses series is announced, and the list once at the end if studies went.
void DICOMLibrary::removeEmptyContent()
{
    const bool lostStudies = std::erase_if(_unfilteredStudyLibrary, isPlaceholder) > 0;
    std::erase_if(_filteredStudyLibrary, isPlaceholder);
    // Placeholders are indexed under the empty node id, and without this a lookup of that id would
    // still find one that has left.
    _studiesByNodeID.remove({});
    for (const StudyPtr& study : StudyList(_unfilteredStudyLibrary)) {
        const auto isEmpty = [](const SeriesPtr& s) {
            return s->id.isEmpty() || s->imagesNum == 0;
        };
        if (std::erase_if(study->seriesLibrary, isEmpty) > 0)
            announce(News::SERIES_LIST_UPDATED, study);
    }
    if (lostStudies)
        announce(News::STUDY_LIST_UPDATED);
}

// Picks what to select in place of a study that goes: the next one that the filter admits, else
// the nearest before it, else an empty id. In A, B, C the neighbour of B is C, and that of C is B.
QString DICOMLibrary::neighbourOf(const StudyPtr& study) const
{
    QString before;
    bool passed = false;
    for (const StudyPtr& other : _unfilteredStudyLibrary) {
        passed = passed || other == study;
        if (other == study || isPlaceholder(other) || !admits(other))
            continue;
        if (passed)
            return other->nodeID;
        before = other->nodeID;
    }
    return before;
}

// The study is taken by value and so lives on while the lists let go of it.
void DICOMLibrary::removeStudy(StudyPtr study)
{
    if (std::ranges::count(_unfilteredStudyLibrary, study) == 0)
        return;
    // The selections move on while the study is still listed, because neighbourOf needs its place
    // in the list.
    for (const QString& key : studyIsSelectedForKeys(study))
        selectStudy(neighbourOf(study), key);
    emptyStudy(study);
    std::erase(_unfilteredStudyLibrary, study);
    // The index may have stood for another study with the same node id too; if there is one, it
    // takes the entry over.
    _studiesByNodeID.remove(study->nodeID);
    if (const StudyPtr twin =
            DLService::findStudyInVectorByID(_unfilteredStudyLibrary, study->nodeID))
        indexStudy(twin);

    const auto shown = std::ranges::find(_filteredStudyLibrary, study);
    if (shown == _filteredStudyLibrary.end())
        return;
    // The position is the one before the removal, counted in the filtered list. A study that the
    // filter hid goes without this notification.
    const int index = static_cast<int>(shown - _filteredStudyLibrary.begin());
    _filteredStudyLibrary.erase(shown);
    announce(News::STUDY_LIST_CHANGED, {{index}, LibraryListChangeType::REMOVED});
}

void DICOMLibrary::removeStudyContent(const QString& nodeID)
{
    if (const StudyPtr study = getStudyInformation(nodeID))
        emptyStudy(study);
}

// The study and its series stay listed; their images and loading state are given up, so the series
// can be streamed again. Listeners hear of it once, after the last series.
void DICOMLibrary::emptyStudy(const StudyPtr& study)
{
    study->seriesImagesStatus = Status::NOT_LOADED;
    study->loadedImages = 0;
    // A copy of the list, so the loop does not depend on the study's own list staying unchanged.
    for (const SeriesPtr& series : SeriesList(study->seriesLibrary)) {
        series->makeEmptySlots(study->subType);
        series->loadedImagesInfoList->clear();
        series->status = Status::NOT_LOADED;
        series->loadingInfo = NOT_LOADED_TEXT;
    }
    announce(News::STUDY_UPDATED, study);
}

void DICOMLibrary::resetLibrary()
{
    // The keys lose their selections without a notification for each; LIBRARY_RESET stands for
    // them all.
    _selections.clear();
    _unfilteredStudyLibrary.clear();
    indexStudies();
    filterStudyList();
    announce(News::LIBRARY_RESET);
    setStudiesLoadingStatus(Status::NOT_LOADED, "Not loaded");
}

void DICOMLibrary::setImageInfo(const ImagePtr& image)
{
    const StudyPtr study = getStudyInformation(image->parentStudyNodeID);
    const SeriesPtr series = getSeriesInformation(image->parentStudyNodeID, image->parentSerieID);
    // A series is found through its study, so this test covers the study as well. An image for a
    // series no longer in the library is dropped.
    if (!series)
        return;
    // Set before the image is placed, since placing it may copy it into an existing slot.
    image->type = study->subType;
    updateAncillaryImageArrays(study, series, placeImage(image, *series));
}

void DICOMLibrary::updateAncillaryImageArrays(const StudyPtr& study, const SeriesPtr& series,
                                              const ImagePtr& slot)
{
    Collection<ImagePtr>& loaded = *series->loadedImagesInfoList;
    const auto hasPicture = [](const ImagePtr& image) { return !image->image().isEmpty(); };
    // Nearly every image comes next in line, and rebuilding for each would take quadratic time.
    if (hasPicture(slot) && slot->positionInList == loaded.size() + 1 && !loaded.isEmpty() &&
        loaded.source().back()->positionInList == loaded.size()) {
        // With 3 images loaded, the last at position 3, a picture at position 4 is simply
        // appended.
        loaded.append(slot);
    } else {
        // The first picture, one that leaves a gap and one that replaces another come here. The
        // list is built anew from the slots, so it keeps their order and skips those without a
        // picture.
        ImageList images;
        std::ranges::copy_if(series->imageLibrary, std::back_inserter(images), hasPicture);
        loaded.setSource(std::move(images));
    }

    // Summed over all series of the study and not counted up, because a rebuilt list may also have
    // kept its length or become shorter.
    int total = 0;
    for (const SeriesPtr& one : study->seriesLibrary)
        total += one->loadedImagesInfoList->size();
    study->loadedImages = total;

    for (const QString& key : seriesIsSelectedForKeys(series)) {
        if (auto* tools = app().getToolProxy(key))
            tools->updateImageListOfCTStudy(series);
    }
    announce(News::LOADED_IMAGE_LIST_UPDATED, series);
    // Only while a single image is loaded do the keys showing the series select it, so later
    // arrivals do not pull the user away from the image in view.
    if (loaded.size() != 1)
        return;
    // A listener may have given a key another series meanwhile.
    for (const QString& key : seriesIsSelectedForKeys(series))
        selectFirstLoadedImage(study->nodeID, series->id, key);
}

void DICOMLibrary::removeImagesInSeries(const QString& nodeID, const QString& seriesID)
{
    const SeriesPtr series = getSeriesInformation(nodeID, seriesID);
    if (!series)
        return;
    // The keys let go of their image before the slots lose their content.
    for (const QString& key : seriesIsSelectedForKeys(series))
        sendNotification(SelectNotification::RESET_SELECTED_IMAGE, {{}, {}, {}, key});
    series->loadingInfo = NOT_LOADED_TEXT;
    series->loadedImagesInfoList->clear();
    for (const ImagePtr& slot : ImageList(series->imageLibrary)) {
        slot->removeImage();
        slot->clearCache(); // The next stream may put another image into the slot.
        slot->loadingInfo = NOT_LOADED_TEXT;
        // Marks the slot as free while its object stays in the list. The slot index is left alone:
        // describes then finds the last filled slot without an id, and the next image has the
        // index rebuilt.
        slot->id = QString();
    }
    announce(News::IMAGES_IN_SERIES_REMOVED, series);
}

void DICOMLibrary::setImagesLoadingStatus(const QString& nodeID, const QString& seriesID,
                                          const QString& status, const QString& text)
{
    // The series may have left the library by the time its stream ends, and the status is then
    // dropped.
    if (const SeriesPtr series = getSeriesInformation(nodeID, seriesID)) {
        series->status = status;
        series->loadingInfo = text;
        announce(News::IMAGES_LOADING_STATUS, series);
    }
}

void DICOMLibrary::setSeriesImage(const QString& nodeID, const QString& seriesID,
                                  const QImage& picture)
{
    if (const SeriesPtr series = getSeriesInformation(nodeID, seriesID)) {
        // This is the thumbnail of the series, kept apart from its image slots, so emptying those
        // leaves it in place.
        series->miniature = picture;
        announce(News::SERIES_IMAGE_ADDED, series);
    }
}

void DICOMLibrary::setSeriesLoadingStatus(const QString& nodeID, const QString& status,
                                          const QString& text)
{
    if (const StudyPtr study = getStudyInformation(nodeID)) {
        // Set on the study as a whole, unlike setImagesLoadingStatus, which sets the status of one
        // series.
        study->loadingInfo = text;
        study->status = status;
        announce(News::SERIES_LOADING_STATUS, study);
    }
}

void DICOMLibrary::setStudyImage(const QString& nodeID, const QImage& picture)
{
    if (const StudyPtr study = getStudyInformation(nodeID)) {
        study->image = picture;
        // Listeners get the node id here and not the study, unlike with the other study
        // notifications.
        announce(News::STUDY_IMAGE_ADDED, nodeID);
    }
}

// One entry per study in list order, those hidden by the filter included; repeated ids are kept.
QStringList DICOMLibrary::getUnfilteredStudyUIDList() const
{
    QStringList uids;
    for (const StudyPtr& study : _unfilteredStudyLibrary)
        uids << study->studyInstanceUid;
    return uids;
}

StudyPtr DICOMLibrary::getStudyInformation(const QString& nodeID) const
{
    // Null for an unknown id. Studies that the filter hides are found too, as the index covers the
    // full list.
    return _studiesByNodeID.value(nodeID);
}

SeriesList DICOMLibrary::getSeriesInformationList(const QString& nodeID) const
{
    const StudyPtr study = getStudyInformation(nodeID);
    // The list is a copy, so changing it does not alter the study, but the series in it are the
    // library's own objects.
    return study ? study->seriesLibrary : SeriesList();
}

SeriesPtr DICOMLibrary::getSeriesInformation(const QString& nodeID, const QString& seriesID) const
{
    const StudyPtr study = getStudyInformation(nodeID);
    return study ? DLService::findBy(study->seriesLibrary, &SeriesInfo::id, seriesID) : nullptr;
}

ImageList DICOMLibrary::getImagesInformationList(const QString& nodeID,
                                                 const QString& seriesID) const
{
    const SeriesPtr series = getSeriesInformation(nodeID, seriesID);
    return series ? series->imageLibrary : ImageList();
}

CollectionPtr<ImagePtr> DICOMLibrary::getLoadedImagesInformationList(const QString& nodeID,
                                                                     const QString& seriesID) const
{
    const SeriesPtr series = getSeriesInformation(nodeID, seriesID);
    // Hands out the collection itself and not a copy, so the holder sees later images arrive. Null
    // means an unknown series, as opposed to one that has nothing loaded yet.
    return series ? series->loadedImagesInfoList : nullptr;
}

ImagePtr DICOMLibrary::getImageInformation(const QString& nodeID, const QString& seriesID,
                                           const QString& imageID) const
{
    // An unknown study or series gives an empty list to search, so it needs no test of its own.
    return DLService::findBy(getImagesInformationList(nodeID, seriesID), &ImageInfo::id, imageID);
}

// The library's merging and selection, on small lists that the tests hand it.
#include "core/model/library/ContentLimitProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/viewer/ViewProxy.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/notifications/DataNotification.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "support/Journey.h"

namespace {

using namespace SelectNotification;

// Makes a study that counts as loaded on the server. Each series announces two images and gets
// empty slots, which arriving images then fill.
StudyPtr study(const QString& nodeID, const QStringList& seriesIDs = {})
{
    auto made = std::make_shared<StudyInfo>();
    made->nodeID = nodeID;
    made->isLoadedOnServer = true;
    made->status = Status::COMPLETE;
    for (const QString& id : seriesIDs) {
        const SeriesPtr series = made->seriesLibrary.emplace_back(std::make_shared<SeriesInfo>());
        series->parentStudyNodeID = nodeID;
        series->id = id;
        series->imagesNum = 2;
        series->makeEmptySlots({});
    }
    return made;
}

// Records the selections that the library announces as key and id, so "1:b2" is series b2 on key 1
// and "0:no-image" a cleared image. A test compares them in order, and calls heard beforehand
// where its preparation should not count.
class Library : public Journey {
protected:
    Library()
    {
        start();
        library = app().dicomLibrary();
        using namespace DICOMLibraryNotification;
        const auto note = [this](const QString& key, const QString& id) {
            _heard << key + ':' + id;
        };
        _listening += app().listen(STUDY_SELECTED, [=](const SelectedStudyWrapper& news) {
            note(news.key, news.study ? news.study->nodeID.get() : "no-study");
        });
        _listening += app().listen(SERIES_SELECTED, [=](const SelectedSeriesWrapper& news) {
            note(news.key, news.series ? news.series->id : "no-series");
        });
        _listening += app().listen(LOADED_IMAGE_SELECTED, [=](const SelectedImageWrapper& news) {
            note(news.key, news.image ? news.image->id.get() : "no-image");
        });
    }

    void merge(const StudyList& studies)
    {
        // setStudyList falls back to rewriting after a merge, so the mode has to be set every
        // time.
        library->setSettingContentMode(SettingContentMode::COMPARE);
        library->setStudyList(studies);
    }

    void arrive(const QString& nodeID, const QString& seriesID, const QStringList& imageIDs)
    {
        for (const QString& id : imageIDs) {
            const auto image = std::make_shared<ImageInfo>();
            image->parentStudyNodeID = nodeID;
            image->parentSerieID = seriesID;
            image->id = id;
            // The picture data is the id itself, so a test can see from the bytes which rendering
            // is shown.
            image->setDefaultImage(id.toLatin1(), 400, 40);
            library->setImageInfo(image);
        }
    }

    /// Such as "A(a1,a2) B()".
    QString content() const
    {
        QStringList studies;
        for (const StudyPtr& one : library->getStudiesInformationList()) {
            QStringList ids;
            for (const SeriesPtr& series : one->seriesLibrary)
                ids << series->id;
            studies << one->nodeID + '(' + ids.join(',') + ')';
        }
        return studies.join(' ');
    }

    /// The selections announced since the last call.
    QString heard() { return std::exchange(_heard, {}).join(' '); }

    DICOMLibrary* library;

private:
    QStringList _heard;
    Subscriptions _listening;
};

TEST_F(Library, AMergeKeepsTheKnownRecordsAndTheirOrder)
{
    const StudyPtr known = study("C", {"c1", "c2", "c3", ""});
    library->setStudyList({study("A"), study("B"), known});
    arrive("C", "c3", {"i1"});
    heard();

    merge({study("D"), study("C", {"c4", "c3", "c5"})});

    // A and B are missing from the new list and go. C keeps its place ahead of D, though D came
    // first, and the known c3 stays before c4 and c5; c1, c2 and the nameless series are dropped.
    EXPECT_EQ(content(), "C(c3,c4,c5) D()");
    EXPECT_EQ(library->getStudyInformation("C"), known);
    EXPECT_EQ(known->loadedImages, 1);
    // The panel showed A; its removal moves it to B, B's removal to C, and there c3 is the only
    // known series left, with its image i1.
    EXPECT_EQ(heard(), "0:B 0:C 0:c3 0:i1");
    EXPECT_EQ(library->settingContentMode(), "rewrite");
}

TEST_F(Library, AMergeBringsCorrectionsAndLateSeries)
{
    const StudyPtr known = study("A");
    known->status = Status::ERROR;
    known->loadingInfo = "Data error";
    known->reviewed = true;
    library->setStudyList({known});
    const StudyPtr corrected = study("A", {"a1"});
    corrected->patientDOB = QDate(1958, 3, 14).startOfDay();
    corrected->examDate = QDate(2024, 3, 5).startOfDay();
    corrected->editable = true;

    merge({corrected});

    EXPECT_EQ(known->patientDOB, corrected->patientDOB);
    EXPECT_EQ(known->examDate, corrected->examDate);
    // The corrections are copied into the known record, so its own reviewed mark survives, while
    // the old error gives way to the new status and text.
    EXPECT_TRUE(known->editable && known->reviewed);
    EXPECT_EQ(known->status + ' ' + known->loadingInfo, "complete not loaded");
}

TEST_F(Library, PlaceholdersOfDifferentPatientsStayApartAndCannotBeSelected)
{
    const auto placeholder = [](const QString& patientId) {
        StudyPtr made = study("", {""});
        made->patientId = patientId;
        return made;
    };
    library->setStudyList({study("A", {"a1", ""}), placeholder("p1")});
    merge({placeholder("p2"), study("A", {"a1"}), placeholder("p1")});
    const StudyList studies = library->getUnfilteredStudyList();
    ASSERT_EQ(studies.size(), 3u);
    // Without a node id the patient tells placeholders apart: p1 is recognised and keeps its place
    // before p2.
    EXPECT_EQ(studies[1]->patientId + studies[2]->patientId, "p1p2");

    heard();
    send(SELECT_STUDY, {""});
    EXPECT_EQ(heard(), "0:no-study 0:no-series");
    library->removeEmptyContent();
    EXPECT_EQ(content(), "A(a1)");
}

TEST_F(Library, PanelsNeverShowAStudyThatTheFilterExcludes)
{
    library->setStudyList({study("A"), study("B"), study("C"), study("D")});
    library->selectStudy("B", "1");
    library->setStudyFilter(std::make_shared<StudyFilter>(QStringList{"C", "A", "X"}));
    EXPECT_EQ(content(), "A() C()");
    // The first two come from the preparation. The filter then takes B off key 1, while A may stay
    // on key 0. Its C, A, X yields A and C in library order, and the unknown X has no effect.
    EXPECT_EQ(heard(), "0:A 1:B 1:no-study");

    library->selectStudy("C", "0");
    library->removeStudy(library->getStudyInformation("C"));
    library->removeStudy(library->getStudyInformation("A"));
    // Once C and A are gone the key stays empty, although B and D are still in the library behind
    // the filter.
    EXPECT_EQ(heard(), "0:C 0:A 0:no-study");

    library->resetLibrary();
    library->setStudyList({study("B")});
    // The filter outlives the reset, so B is still excluded.
    EXPECT_EQ(content(), "");
}

TEST_F(Library, ImagesFillTheSlotsAndLeaveNoRenderingBehind)
{
    library->setStudyList({study("A", {"a1"})});
    heard();
    arrive("A", "a1", {"i1", "i2", "i1", "i3", "i3"});
    const auto loaded = library->getLoadedImagesInformationList("A", "a1");
    const auto slots = [this] {
        QStringList ids;
        for (const ImagePtr& slot : library->getImagesInformationList("A", "a1"))
            ids << slot->id.get() + '@' + QString::number(slot->positionInList);
        return ids.join(' ');
    };
    // Only the first image to arrive is selected. The repeated i1 and i3 are ignored, and i3 goes
    // past the two announced images into a third slot.
    EXPECT_EQ(heard(), "0:i1");
    ASSERT_EQ(loaded->size(), 3);
    EXPECT_EQ(loaded->at(2)->positionInList, 3);
    EXPECT_EQ(slots(), "i1@1 i2@2 i3@3");

    loaded->at(0)->updateImage("i1 as lung", 1500, -600, true);
    library->removeImagesInSeries("A", "a1");
    arrive("A", "a1", {"i2"});
    // Removing the images clears the panel, and the next one to arrive is selected again.
    EXPECT_EQ(heard(), "0:no-image 0:i2");
    EXPECT_EQ(loaded->at(0)->getCachedImage(1500, -600), "");
    arrive("A", "a1", {"i3", "i2", "i4"});
    EXPECT_EQ(slots(), "i2@1 i3@2 i4@3");
    EXPECT_EQ(loaded->size(), 3);
}

TEST_F(Library, ASeriesIsOnOneKeyAndBringsItsStudy)
{
    library->setStudyList({study("A", {"a1"}), study("B", {"b1", "b2"})});
    arrive("B", "b2", {"i1"});
    heard();
    send(SELECT_SERIES, {"B", "b2", {}, "1"});
    EXPECT_EQ(heard(), "1:B 1:b2 1:i1");
    const ImagePtr image = library->getSelectedLoadedImage("1");
    image->updateImage("lung", 1500, -600, true);

    send(SELECT_SERIES, {"B", "b2", {}, "2"});
    // A series is on one key at a time: key 1 loses b2 and its image before key 2 gets them, but
    // keeps study B, hence both bound keys.
    EXPECT_EQ(heard(), "1:no-series 1:no-image 2:B 2:b2 2:i1");
    // The picture goes back to its default, while the other rendering stays cached.
    EXPECT_EQ(image->image(), "i1");
    EXPECT_EQ(library->getStudyInformation("B")->boundKeys, QStringList({"1", "2"}));

    // Key 2 still holds B, so the cache is kept; when that last key lets go it is emptied.
    send(SELECT_STUDY, {"", {}, {}, "1"});
    EXPECT_EQ(image->getCachedImage(1500, -600), "lung");
    send(SELECT_STUDY, {"", {}, {}, "2"});
    EXPECT_EQ(image->getCachedImage(1500, -600), "");
}

TEST_F(Library, SeriesStopAtTheEndsAndImagesWrapAround)
{
    using namespace DataNotification;
    library->setStudyList({study("A", {"a1", "a2"})});
    arrive("A", "a2", {"i1", "i2", "i3"});
    heard();
    for (const auto step : {SELECT_PREVIOUS_SERIES, SELECT_NEXT_SERIES, SELECT_NEXT_SERIES,
                            SELECT_PREVIOUS_LOADED_IMAGE_IN_CURRENT_SESSION,
                            SELECT_NEXT_LOADED_IMAGE_IN_CURRENT_SESSION}) {
        send(step);
    }
    // The step back from a1 and the second step on from a2 do nothing. The images wrap: back from
    // i1 to i3, then on to i1.
    EXPECT_EQ(heard(), "0:a2 0:i1 0:i3 0:i1");

    merge({study("A", {"a1", "a3"})});
    send(SELECT_PREVIOUS_SERIES);
    send(RESET_SELECTED_SERIES, {{}, {}, {}, ""});
    // a2 is no longer in the merged list, and a1 has no loaded images, so its selection announces
    // no-image.
    EXPECT_EQ(heard(), "0:a1 0:no-image 0:no-series");
}

TEST_F(Library, LockedPanelsStepTogether)
{
    library->setStudyList({study("A", {"a1", "a2"})});
    arrive("A", "a1", {"i1", "i2"});
    arrive("A", "a2", {"j1", "j2"});
    app().getViewProxy()->setSplitScreenMode(
        {SplitScreenType::SERIES_SPLIT, SplitScreenStructure::S_1x2});
    send(SELECT_SERIES, {"A", "a2", {}, "1"});
    heard();

    send(SELECT_NEXT_LOADED_IMAGE_IN_CURRENT_SESSION, "1");
    app().getViewProxy()->setScreensLocked(true);
    send(SELECT_NEXT_LOADED_IMAGE_IN_CURRENT_SESSION, "1");
    // Before the lock only key 1 moves, to j2. Locked, the same step also takes key 0 from i1 to
    // i2, and key 1 wraps to j1.
    EXPECT_EQ(heard(), "1:j2 0:i2 1:j1");
}

TEST_F(Library, ALowerLimitEvictsTheLeastRecentFirst)
{
    QStringList evicted;
    const auto listening =
        app().listen(DataNotification::REMOVE_STUDY_CONTENT,
                     [&](const LoadDICOMDataCommandInfo& info) { evicted << info.studyNodeID; });
    ContentLimitProxy* limit = app().getContentLimitProxy();
    limit->setMaxStudiesNumber(3);
    for (const QString nodeID : {"A", "B", "C", "A"})
        limit->registerStudy(nodeID, "all");
    limit->setMaxStudiesNumber(0);
    // Registering A again makes it the latest, leaving B as the oldest. Even a limit of 0 keeps
    // the latest study, so A is not evicted.
    EXPECT_EQ(evicted, QStringList({"B", "C"}));
}

} // namespace

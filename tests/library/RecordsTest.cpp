/*
 * Checks the study and image records, the parsers that fill them from a server's XML answer, and
 * the search for an image in a list. parseStudy() wraps the children of one study in the list that
 * the parser expects and hands back the record. Most cases are about odd input: an element left
 * out or left empty, text where a number belongs, a count too large to believe. The finder test
 * works differently, as its steps share one list and depend on their order.
 */
#include "records/library/ImageInfo.h"
#include "records/library/Modality.h"
#include "services/help/DLService.h"
#include "services/parsers/library/StudiesInformationParser.h"
#include "support/Values.h"
#include "support/Wait.h"

namespace {

StudyPtr parseStudy(const QString& children)
{
    return StudiesInformationParser::parseCommonStudyList(
               answer("<studies_list><study>" + children + "</study></studies_list>"))
        .at(0);
}

TEST(StudyInfo, DerivesTheNamesAndTheModality)
{
    StudyInfo study;
    // One record takes the four names in turn, so a part left over from the name before would
    // show. Only a comma with a space after it divides: "Lee, Ann, Dr" gives Lee and Ann and drops
    // the rest, while "Lee,Ann" stays whole as the last name. "Lee, " has an empty first name,
    // which gets no placeholder.
    for (const auto& [name, last, first] : {std::tuple{"Lee, Ann, Dr", "Lee", "Ann"},
                                            {"Lee,Ann", "Lee,Ann", "No First Name"},
                                            {"Lee, ", "Lee", ""},
                                            {"", "No Last Name", "No First Name"}}) {
        study.patientName = name;
        EXPECT_EQ(study.patientLastName, last);
        EXPECT_EQ(study.patientFirstName, first);
    }
    // The slash at the end adds an entry, so two names count as three. The first, PT, becomes the
    // study's modality.
    study.modalities = Modality::parseModalities("PT/CT/");
    EXPECT_EQ(study.modalities.size(), 3);
    EXPECT_EQ(study.modality, "PT");
    EXPECT_EQ(Modality::detectModality("MR and CT"), "CT");
}

TEST(ImageInfo, ShowsAndCachesPicturesByTheirWindow)
{
    ImageInfo image;
    image.setDefaultImage("default", 400, 40);
    // The last argument keeps the picture in the cache. "lung" is still found under 1500/-600
    // after "dragged" has replaced it on display, while "dragged" itself, updated without the
    // flag, is not found under 410/40.
    image.updateImage("lung", 1500, -600, true);
    image.updateImage("dragged", 410, 40);
    EXPECT_EQ(image.image(), "dragged");
    EXPECT_EQ(image.getCachedImage(1500, -600), "lung");
    EXPECT_EQ(image.getCachedImage(400, 40), "default");
    EXPECT_EQ(image.getCachedImage(410, 40), "");

    // 400/40 is the window of the default picture, so that picture is shown again and "late" is
    // not.
    image.updateImage("late", 400, 40);
    EXPECT_EQ(image.image(), "default");
    image.removeImage();
    EXPECT_EQ(image.image(), "");
    EXPECT_EQ(image.currentWindowWidth, 0);
}

TEST(StudyList, FillsInWhatAStudyLeavesOut)
{
    const StudyPtr bare = parseStudy("");
    EXPECT_EQ(bare->studyDescription, "No title");
    EXPECT_EQ(bare->studyDate, "No information");
    EXPECT_FALSE(bare->examDate);
    EXPECT_EQ(bare->content, QStringList({"images", "report"}));
    EXPECT_TRUE(bare->isLoadedOnServer && bare->wasMoved);
    EXPECT_EQ(bare->status + ' ' + bare->loadingInfo, "error Data error");

    // An element that is present but empty counts as an answer: the title and the content stay
    // empty instead of taking the defaults above. The text of auth_error takes the place of "Data
    // error".
    const StudyPtr empty =
        parseStudy("<title/><study_content/><series_list/><auth_error error='No.'/>");
    EXPECT_EQ(empty->studyDescription, "");
    EXPECT_TRUE(empty->content.isEmpty());
    EXPECT_EQ(empty->status + ' ' + empty->loadingInfo, "error No.");
}

TEST(StudyList, ReadsSeriesWithASlotForEachImage)
{
    // The count "3.9" is cut to 3 and "junk" adds nothing, so the study totals 3 images. The width
    // "x" becomes NaN. Each slot takes its type and parent from the study, even though those
    // elements come after the series. With the ownership "own" the study is editable, and its
    // owner element is not kept.
    const StudyPtr study = parseStudy(R"(<series_list>
        <series id="a" images_number="3.9" ww="x" is_loaded="0"/>
        <series id="b" images_number="junk" key_images="true"/></series_list>
        <node_id>7</node_id><sub_type>ct</sub_type><ownership>own</ownership><owner uid="1"/>
        <patient_dob>03/14/1958</patient_dob>)");
    const SeriesPtr first = study->seriesLibrary.at(0);

    EXPECT_EQ(study->totalImages, 3);
    EXPECT_TRUE(study->editable && !study->owner);
    EXPECT_EQ(present(study->patientDOB).date(), QDate(1958, 3, 14));
    ASSERT_EQ(first->imageLibrary.size(), 3u);
    EXPECT_EQ(first->imageLibrary[2]->type + first->imageLibrary[2]->parentStudyNodeID, "ct7");
    EXPECT_TRUE(std::isnan(first->thumbDefWW));
    EXPECT_FALSE(first->isLoadedOnServer);
    EXPECT_EQ(DLService::findKeyImageSeries(study->seriesLibrary)->id, "b");
}

TEST(ImageIndexFinder, FindsWhatAFullSearchFindsAsTheListChanges)
{
    const auto image = [](const QString& id) {
        auto made = std::make_shared<ImageInfo>();
        made->id = id;
        return made;
    };
    const auto loaded = makeCollection<ImagePtr>({image("a"), image("b")});
    const auto other = makeCollection<ImagePtr>({image("c")});
    // The list grows from a, b to a, b, c, d, x, x, so x is missing at first and then stands at 4.
    // Removing a moves it to 3, the new source y, x puts it at 1, and the insertion puts it at 0.
    // Each step needs the list that the step before it left.
    const std::pair<std::function<void()>, QString> steps[] = {
        {[] {}, "b"},
        {[&] { loaded->append(image("c")); }, "c"},
        {[] {}, "x"},
        {[&] { loaded->append(image("d")); }, "x"},
        {[&] { loaded->append(image("x")); }, "x"},
        {[&] { loaded->append(image("x")); }, "x"},
        {[&] { loaded->removeAt(0); }, "x"},
        {[&] {
             loaded->setSource({image("y"), image("x")});
         },
         "x"},
        {[&] { loaded->insert(0, image("x")); }, "x"},
        {[] {}, "gone"},
    };
    DLService::ImageIndexFinder finder;
    DLService::ImageIndexFinder elsewhere;
    for (const auto& [change, id] : steps) {
        change();
        const int expected = DLService::findImageIndexInListById(loaded, id);
        // The second call asks again with nothing changed, so an answer remembered from the first
        // must still hold. The other finder switches between two lists at each step and must not
        // carry a position from one to the other.
        EXPECT_EQ(finder.find(loaded, id), expected) << id.toStdString();
        EXPECT_EQ(finder.find(loaded, id), expected) << id.toStdString();
        EXPECT_EQ(elsewhere.find(other, "c"), 0);
        EXPECT_EQ(elsewhere.find(loaded, id), expected) << id.toStdString();
    }
    EXPECT_EQ(finder.find(nullptr, "x"), -1);
}

TEST(StudyList, ClaimedImageCountsTakeBoundedMemory)
{
    // 4294967299 is 2^32 + 3 and would pass for 3 if it were cut to 32 bits.
    for (const QString count : {"2000000000", "4294967299", "1e300"})
        EXPECT_EQ(parseStudy("<series_list><series images_number='" + count + "'/></series_list>")
                      ->status,
                  "error");

    const QString study =
        "<study><series_list><series images_number='9000'/></series_list></study>";
    // A thousand studies claim 9000 images each, nine million in all. The limit has to hold across
    // the whole answer, since slots for just three such studies would exceed 20,000.
    std::size_t slotCount = 0;
    for (const StudyPtr& one : StudiesInformationParser::parseCommonStudyList(
             answer("<studies_list>" + study.repeated(1000) + "</studies_list>"))) {
        slotCount += one->seriesLibrary.at(0)->imageLibrary.size();
    }
    EXPECT_LE(slotCount, 20'000u);
}

TEST(DeleteAnswer, IsASuccessOnlyWhenItSaysNothingElse)
{
    // A message, where there is one, wins even beside request_success. A request_error without any
    // text still spoils the success, and an answer with neither success nor error is an error too.
    for (const auto& [children, error] : {std::pair{"<request_success/>", "none"},
                                          {"<request_success/><auth_error error='Who?'/>", "Who?"},
                                          {"<request_error message='Locked'/>", "Locked"},
                                          {"<request_error/><error message='Busy'/>", "Busy"},
                                          {"<request_success/><request_error/>", "Content error."},
                                          {"", "Content error."}}) {
        EXPECT_EQ(StudyDeletingResponseParser::getErrors(answer(children)).value_or("none"), error);
    }
}

} // namespace

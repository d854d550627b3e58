/*
 * Checks how rows of a patient list become studies, when two list requests count as equal, and how
 * reviewed exams merge with the studies of the library. The three tests share no state: each hands
 * plain values to the code under test and compares what comes back.
 */
#include "records/search/FoundStudyInfo.h"
#include "services/worklists/MyPatientsParser.h"
#include "services/worklists/ReviewedList.h"
#include "support/Values.h"
#include "support/Wait.h"

TEST(PatientLists, RowsBecomeStudies)
{
    const auto studies = MyPatientsParser::convertMPJSON({{{"Patient", "Doe, John"},
                                                           {"DateOfService", "2015-03-10 12:05 AM"},
                                                           {"Modality", "MR/CT"},
                                                           {"DateOfBirth", "03/07/1950"},
                                                           {"GroupName", "North"},
                                                           {"Reviewed", 1}},
                                                          {{"Patient", "Doe"},
                                                           {"DateOfService", "2015-03-10"},
                                                           {"Modality", "ECHO"},
                                                           {"Reviewed", ""}}});

    const FoundStudyInfo& full = *studies[0];
    // 12:05 AM is five minutes past midnight, so the hour must become 0.
    EXPECT_EQ(full.examDate, QDateTime({2015, 3, 10}, {0, 5}));
    EXPECT_EQ(present(full.patientDOB).date(), QDate(1950, 3, 7));
    // The study date is rewritten with the month first, "MR/CT" is reduced to CT, and the first
    // name is what follows the comma.
    EXPECT_EQ(full.studyDate + full.modality + full.patientFirstName + full.groupName,
              "03-10-2015CTJohnNorth");
    EXPECT_TRUE(full.reviewed);

    const FoundStudyInfo& bare = *studies[1];
    // A date without a time gives no exam date.
    EXPECT_FALSE(bare.examDate || bare.patientDOB || bare.reviewed);
    EXPECT_EQ(bare.studyDate + bare.modality + bare.patientFirstName, "No First Name");
}

TEST(PatientLists, RequestsKnowThreeRanges)
{
    const SchedulingRequestData day("24h", "cpl");
    EXPECT_TRUE(day.isEqual({"24h", "cpl"}));
    // A difference in the range, the second string or the flag is enough on its own to make two
    // requests unequal.
    EXPECT_FALSE(day.isEqual({"7d", "cpl"}) || day.isEqual({"24h", "spl"}) ||
                 day.isEqual({"24h", "cpl", true}));
    EXPECT_THROW(SchedulingRequestData("12h", "cpl"), std::invalid_argument);
    EXPECT_THROW(day.isEqual({"", "cpl"}), std::invalid_argument);
}

TEST(PatientLists, ReviewedExamsGiveWayToTheirLibraryStudies)
{
    // A study is written as its name and its accession number; the filter hides those named "h".
    const auto studies = [](const QString& text) {
        StudyList list;
        for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
            list.push_back(std::make_shared<StudyInfo>());
            list.back()->nodeID = word;
            list.back()->accessionNumber = word.mid(1);
        }
        return list;
    };
    // In the second row b2 replaces e2, which has the same number, and a3 matches no exam and goes
    // to the end. In the third, e1 and e2 vanish because their library studies are hidden. In the
    // fourth, a1 and b1 replace one exam each, so g1 stays. In the last, empty numbers don't
    // match.
    const std::array<const char*, 3> rows[] = {{"e1 e2", "", "e1 e2"},
                                               {"e1 e2", "a3 b2", "e1 b2 a3"},
                                               {"e1 e2 e3", "h1 h2 h4", "e3"},
                                               {"e1 f1 g1", "a1 b1", "a1 b1 g1"},
                                               {"e", "a", "e a"}};
    for (const auto& [exams, held, expected] : rows) {
        const StudyList library = studies(held);
        // The merge takes both lists: the full one tells which exams the library holds, the
        // filtered one which studies may be shown.
        StudyList shown = library;
        std::erase_if(shown, [](const StudyPtr& study) { return study->nodeID.startsWith('h'); });
        QStringList merged;
        for (const StudyPtr& study : mergeReviewedList(studies(exams), library, shown))
            merged << study->nodeID;
        EXPECT_EQ(merged.join(' '), expected);
    }
}

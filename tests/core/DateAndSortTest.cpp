/*
 * Checks how dates are written, read and counted back, and how study lists are filtered, sorted
 * and searched. The date tests compare text on both sides, with iso() turning a missing date into
 * "none". The sorting tests build three small studies and join the patient names, so that an
 * expected order is a single short word. Only the presets depend on the current day, which a
 * manual clock fixes.
 */
#include "platform/base/Clock.h"
#include "records/library/StudyInfo.h"
#include "services/date/TimeInterval.h"
#include "services/date/TimeService.h"
#include "services/help/Search.h"
#include "services/help/SortField.h"
#include "support/Wait.h"

namespace {

using namespace DateService;
using namespace DateStringFormat;

// Day and month differ, so swapping them shows, and both are single digits, so missing padding
// shows too.
const QDateTime MARCH_5({2024, 3, 5}, {14, 7});

QString iso(const Date& date)
{
    return date ? date->toString("yyyy-MM-dd HH:mm") : "none";
}

TEST(Dates, AreWrittenInEveryForm)
{
    EXPECT_EQ(getStringFromDate(MARCH_5), "05/03/2024");
    EXPECT_EQ(getStringFromDate(MARCH_5, MM_DD_YYYY), "03/05/2024");
    EXPECT_EQ(getStringFromDate(MARCH_5, YYYY_MM_DD, "-"), "2024-03-05");
    EXPECT_EQ(getStringFromDate(std::nullopt), "");
    EXPECT_EQ(getQRFormattedStringFromDate(MARCH_5), "2024/3/5");
    // The offset is in minutes: -210 becomes -3:30, with the sign written once, in front of the
    // hours. Hours and minutes of the time are not padded, hence 14:7.
    for (const auto& [minutes, zone] : {std::pair{0, "+0:00"}, {330, "+5:30"}, {-210, "-3:30"}}) {
        const QDateTime time(MARCH_5.date(), MARCH_5.time(), Qt::OffsetFromUTC, minutes * 60);
        EXPECT_EQ(getDateFrom(time), QString("(Mar 5 14:7 GMT%1)").arg(zone));
    }
}

TEST(Dates, AreReadWithCarryOver)
{
    // Parts out of range carry over: February 2024 has 29 days, so the 30th is March 1, and an
    // empty month counts as 0, the December before. A fourth part is ignored, while too few parts,
    // letters or an exponent give no date.
    for (const auto& [text, date] : {std::pair{"03/05/2024/9", "2024-03-05 00:00"},
                                     {"02/30/2024", "2024-03-01 00:00"},
                                     {"/05/2024", "2023-12-05 00:00"},
                                     {"03/051/2024", "2024-03-05 00:00"},
                                     {"03/05", "none"},
                                     {"03/xx/2024", "none"},
                                     {"1/1/1e9", "none"}}) {
        EXPECT_EQ(iso(getDateFromString(text, MM_DD_YYYY)), date) << text;
    }
    // An unknown format is read day first, so this is May 3.
    EXPECT_EQ(iso(getDateFromString("03/05/2024", "unknown")), "2024-05-03 00:00");
    EXPECT_EQ(iso(getDateFromQRFormattedString("2024/3/5")), "2024-03-05 00:00");
    // 12 AM is hour 0 and 12 PM stays 12. A one-digit hour or a missing time gives no date at all.
    for (const auto& [time, date] : {std::pair{" 02:07 pm", "2024-03-05 14:07"},
                                     {" 12:30 AM", "2024-03-05 00:30"},
                                     {" 12:30 PM", "2024-03-05 12:30"},
                                     {" 17:05:00", "2024-03-05 17:05"},
                                     {" 2:07 pm", "none"},
                                     {"", "none"}}) {
        EXPECT_EQ(iso(getDateFromFullString(QString("2024-03-05") + time, YYYY_MM_DD, "-")), date);
    }
}

TEST(Dates, PresetsReachBackFromToday)
{
    const ManualClock clock(MARCH_5);
    // The days include today: seven days ending on March 5 begin on February 28, six days back
    // across the leap day.
    for (const auto& [label, from] : {std::pair{"Last 24 hours", "2024/3/4"},
                                      {"Last 7 days", "2024/2/28"},
                                      {"Last 30 days", "2024/2/5"}}) {
        EXPECT_EQ(TimeInterval::getFromTimeIntervalPreset(label), (TimeInterval{from, "2024/3/5"}));
    }
    EXPECT_FALSE(TimeInterval::getFromTimeIntervalPreset("Yesterday"));
}

StudyList studies()
{
    StudyList list;
    // Mixed case and a blank date make the orders below tell the comparisons apart.
    for (const auto& [name, date, ownership] :
         {std::tuple{"a", "01-02-2024", "own"}, {"C", "12-31-2023", "shared"}, {"B", "", "own"}}) {
        list.push_back(std::make_shared<StudyInfo>());
        list.back()->patientName = name;
        list.back()->studyDate = date;
        list.back()->ownership = ownership;
    }
    return list;
}

QString names(const StudyList& list)
{
    QString joined;
    for (const StudyPtr& study : list)
        joined += study->patientName;
    return joined;
}

TEST(Sorting, FiltersAndOrdersTheStudyList)
{
    // Names sort with capitals first, hence BCa. Dates sort by time, not as text: the blank one
    // leads, then December 2023, then January 2024.
    for (const auto& [mode, sorting, expected] : {std::tuple{"", "", "aCB"},
                                                  {"own", "default", "aB"},
                                                  {"shared", "studyDate", "C"},
                                                  {"currentStorage", "patientName", "BCa"},
                                                  {"all", "studyDate", "BCa"}}) {
        EXPECT_EQ(names(SortService::sortStudyList(studies(), mode, sorting)), expected);
    }
}

TEST(Sorting, SortFieldsPutUnreadableDatesLastAndSearchFollowsTheOrder)
{
    using Field = services::help::SortField<StudyPtr>;
    const auto list = makeCollection(studies());
    list->setSort(Field(&StudyInfo::studyDate, false, Field::dateStringMMDDYYYYFormattedCompare));
    EXPECT_EQ(names(list->items()), "CaB");
    // Descending is the exact reverse, so the blank date now comes first.
    list->setSort(Field(&StudyInfo::studyDate, true, Field::dateStringMMDDYYYYFormattedCompare));
    EXPECT_EQ(names(list->items()), "BaC");
    // Compared as text, 11 would come after 01; the am and pm decide.
    EXPECT_EQ(Field::fullDateStringCompare("2024-03-05 11:00 am", "2024-03-05 01:00 pm"), -1);

    // The index follows the current sort, BaC, and not the order of insertion, where C stands at
    // 1.
    EXPECT_EQ(Search::findItemIndexInIListByProperty(list, &StudyInfo::patientName, "C"), 2);
    EXPECT_FALSE(Search::findItemInIListByProperty(list, &StudyInfo::patientName, "D"));
}

} // namespace

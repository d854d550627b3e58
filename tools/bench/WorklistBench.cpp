// Long worklists: how building and scrolling them grows with their length.
#include "bench/Budget.h"
#include "platform/ui/Stage.h"
#include "records/search/FoundStudyInfo.h"
#include "services/worklists/MyPatientsParser.h"
#include "views/components/ChoiceButton.h"
#include "views/worklists/PatientListScreens.h"

#include <QCoreApplication>

namespace {

// Fills a shown worklist screen with made-up patients and times it at two lengths, so the budgets
// limit growth and not absolute speed. Scrolling a list a hundred times longer may cost 1.5 times
// as much, which work on all rows at every step would exceed. Building one ten times longer may
// cost 15 times as much: sorting in n log n needs about 13.3 times, quadratic work 100.
constexpr int SCROLL_STEP = 23;

PatientRows rowsOf(int count)
{
    PatientRows rows;
    for (int i = 0; i < count; ++i) {
        // 7919 is prime, so for a count it does not divide this visits the numbers below count
        // once, out of order: for 100 they begin 0, 19, 38. Names and birth dates are thus
        // distinct and leave the sort real work. The product fits an int up to about 271000 rows.
        const int shuffled = i * 7919 % count;
        rows.push_back({{"Patient", QString("Family%1, Given").arg(shuffled, 5, 10, QChar('0'))},
                        {"DateOfBirth", QDate(1940, 1, 1).addDays(shuffled).toString("MM/dd/yyyy")},
                        {"DateOfService", "2024-03-05 02:07 PM"},
                        {"ExamDescription", "CT Chest with contrast"},
                        {"Referral", QString("Physician %1").arg(i % 20)}});
    }
    return rows;
}

struct Rig {
    Rig()
    {
        stage.setContent(screen);
        stage.show();
        QCoreApplication::processEvents();
    }

    void show(const PatientRows& rows)
    {
        const auto exams = MyPatientsParser::convertMPJSON(rows);
        screen->setCompletedListData({exams.begin(), exams.end()});
    }

    // Returns the first match in the screen. The cast is dynamic because a class template such as
    // List cannot carry Qt's own type information. A missing control throws, so callers use the
    // result without a test.
    template <class Control>
    Control* find(const QString& name = {}) const
    {
        for (QWidget* widget : screen->findChildren<QWidget*>(name)) {
            if (auto* control = dynamic_cast<Control*>(widget))
                return control;
        }
        throw std::logic_error("The worklist lacks a control");
    }

    Stage stage{{1024, 768}};
    CompletedPatientListViewMaxi* screen = new CompletedPatientListViewMaxi;
};

void scrollWorklist(benchmark::State& state, int count)
{
    Rig rig;
    rig.show(rowsOf(count));
    auto* list = rig.find<List<WorklistEntryPtr>>();
    QCoreApplication::processEvents();
    list->setScrollPosition(list->maximumScrollPosition() / 2);
    int step = SCROLL_STEP;
    for (auto _ : state) {
        const double next = list->scrollPosition() + step;
        // Turns round before leaving the range, so the list keeps moving: at 990 of 1000 the next
        // position is 967, not 1013.
        if (next < 0 || next > list->maximumScrollPosition())
            step = -step;
        list->setScrollPosition(list->scrollPosition() + step);
        QCoreApplication::processEvents();
        list->repaint();
    }
}

void buildWorklist(benchmark::State& state, int count)
{
    Rig rig;
    const PatientRows rows = rowsOf(count);
    for (auto _ : state) {
        rig.show(rows);
        // These choices follow show() in every run, so filtering and sorting are timed with the
        // parsing.
        rig.find<ChoiceButton>("Interval")->chosen({});
        rig.find<ChoiceButton>("Sort")->chosen("Date of Birth");
    }
}

BENCHMARK_CAPTURE(scrollWorklist, 100, 100);
BENCHMARK_CAPTURE(scrollWorklist, 10000, 10000);
const Budget scrolling("scrollWorklist/10000", "scrollWorklist/100", 1.5);

BENCHMARK_CAPTURE(buildWorklist, 1000, 1000);
BENCHMARK_CAPTURE(buildWorklist, 10000, 10000);
const Budget building("buildWorklist/10000", "buildWorklist/1000", 15);

} // namespace

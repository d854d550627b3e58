/*
 * Operates the sorting, filter, mode and import controls on a bare view and records what they
 * report. The listeners append words to one shared list, so comparing the joined list at the end
 * checks which reports came, in which order, and that changes made from code added none where none
 * are expected. SetUp has to show the view first, because listeners are attached to its controls.
 */
#include "views/worklists/StudyListControls.h"
#include "platform/ui/ViewNavigator.h"
#include "records/ViewEvent.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "support/Journey.h"

namespace {

// The member initialisers run before the constructor body, so the pointers are valid when the
// layout is built, although they are declared below it.
struct ControlsScreen : View {
    ControlsScreen() { setContent(column({bar, row({sortV3, sort, mode, import}), stretch()})); }

    StudyFilteringGroup* bar = new StudyFilteringGroup;
    SortCalloutV3* sortV3 = new SortCalloutV3;
    StudySortButton* sort = new StudySortButton;
    StudyModeButton* mode = new StudyModeButton;
    MyImportCallout* import = new MyImportCallout;
};

class StudyListControls : public Journey {
protected:
    void SetUp() override
    {
        start();
        navigator().pushView(viewClass<ControlsScreen>());
        screen = waitFor<ControlsScreen>();
    }

    // The lambda copies the word, because it runs after this call has returned and the reference
    // may no longer be valid.
    void note(Signal<>& signal, const QString& word)
    {
        signal.connect(screen, [=, this] { heard << word; });
    }

    ControlsScreen* screen = nullptr;
    QStringList heard;
};

} // namespace

TEST_F(StudyListControls, SortCalloutsShowTheirValueAndReportOnlyTheUsersChoice)
{
    SortCallout* callout = screen->bar->sortCallout();
    addEventListener(screen, ViewEvent::STUDY_SORT_CHANGED, screen,
                     [&](const QString& value) { heard << value; });
    note(screen->bar->studyFilterChange, "filter");
    EXPECT_EQ(callout->text(), "Sort by: Last import");
    tap(callout);
    checkPicture("study-sort-callout");
    tap("Last name");
    EXPECT_EQ(callout->text(), "Sort by: Last name");
    tap("Shared");

    // Values set from code change the text but must add nothing to the recorded words. "size" has
    // no label here and shows as "---".
    screen->sortV3->setSortingValue("studyDate");
    EXPECT_EQ(screen->sortV3->text(), "Date");
    screen->sortV3->setSortingValue("size");
    EXPECT_EQ(screen->sortV3->text(), "---");
    EXPECT_EQ(heard.join(' '), "patientName filter");
}

TEST_F(StudyListControls, ListButtonsAskForTheChosenValue)
{
    screen->sort->setCurrentValue("size");
    EXPECT_EQ(screen->sort->currentValue(), "");
    // The listener reads the value from the button, so the button must have stored the choice
    // before it sends the event.
    addEventListener(screen->sort, ViewEvent::SELECTION_REQUEST, screen,
                     [&] { heard << screen->sort->currentValue(); });
    addEventListener(screen->mode, ViewEvent::SELECTION_REQUEST, screen,
                     [&] { heard << screen->mode->currentValue(); });
    screen->mode->setListData(StudyModeButton::instructorSessionsArray());
    tap(screen->sort);
    tap("Date");
    tap(screen->mode);
    tap("Demo");
    EXPECT_EQ(heard.join(' '), "studyDate demoSession");
}

TEST_F(StudyListControls, TheImportCalloutReportsANewPeriodOrAppliesTheOldOne)
{
    note(screen->import->labelsChanged, "labels");
    note(screen->import->labelChanged, "label");
    note(screen->import->apply, "apply");
    // Setting equal labels twice reports "labels" once. Tapping the label that is already selected
    // reports nothing until "Apply", whereas a different label reports "label" without it.
    for (int i = 0; i < 2; ++i)
        screen->import->setLabels({"Last 24 hours", "Last 7 days"});
    screen->import->setSelectedLabel("Last 24 hours");

    tap(screen->import);
    tap("Last 24 hours");
    tap("Apply");
    tap(screen->import);
    tap("Last 7 days");
    EXPECT_EQ(heard.join(' '), "labels apply label");
    EXPECT_EQ(screen->import->selectedLabel(), "Last 7 days");
    EXPECT_FALSE(screen->import->isDropDownOpen());
}

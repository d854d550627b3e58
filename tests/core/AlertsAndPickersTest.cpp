/*
 * Opens alerts, pickers and callouts on a test stage, taps their buttons by label, and compares
 * what they report on closing with what a user would expect. Every test shares one fixture, whose
 * open() shows a pop-up over the screen or beside the anchor and stores its closing result. A
 * result holds whether the user committed and, if so, the value; a default one means closed
 * without an answer. Time passes only when a test advances the clock.
 */
#include "objects/alerts/Alerts.h"
#include "objects/callouts/Pickers.h"
#include "objects/callouts/SelectListCallout.h"
#include "skins/PopUpSkins.h"
#include "support/StageTest.h"

#include <QGraphicsEffect>

namespace {

class AlertsTest : public StageTest {
protected:
    template <class T>
    T* open(T* popUp, QWidget* owner = nullptr)
    {
        // Kept pop-ups are opened more than once, so the listener is connected just the first
        // time.
        if (!popUp->closed.hasListeners())
            popUp->closed.connect(&stage, [this](const PopUpResult& closing) { result = closing; });
        // An empty result equals no PopUpResult, so one left by an earlier pop-up cannot pass for
        // this one's.
        result.reset();
        popUp->open(owner ? owner : screen, true);
        settle();
        return popUp;
    }

    Button* anchor = new Button("Anchor");
    // Declared after anchor because members are initialised in order of declaration and this one
    // uses it.
    Box* screen = show(column({space(60), anchor}));
    std::optional<PopUpResult> result;
};
using PickersTest = AlertsTest;

TEST_F(AlertsTest, StayCentredAndInsideTheStageHoweverLongTheirText)
{
    // 25 characters repeated 80 times make 2000.
    const QString text = QString("A very long explanation. ").repeated(80);
    for (PopUp* alert : std::initializer_list<PopUp*>{
             new SimpleInformationAlert(text), new Alert("Text", "Title"),
             new AlertPopUp("Warning", text), new SimpleLoadingIndicationPopUp}) {
        open(alert);
        // The turn sits in the loop's increment, so each alert is checked before and after a turn,
        // and turned once more before it closes.
        for (int turns = 0; turns < 2; ++turns, turn()) {
            EXPECT_LE((alert->geometry().center() - stage.rect().center()).manhattanLength(), 2);
            for (const QWidget* part : alert->items())
                EXPECT_TRUE(alert->rect().contains(part->geometry()));
        }
        alert->close();
    }
}

TEST_F(AlertsTest, AQuestionCommitsWithEitherAnswer)
{
    open(new AlertPopUp("Warning", "Search the archive?"));
    tap("Yes");
    // No commits just as Yes does; only the value tells them apart.
    EXPECT_EQ(result, (PopUpResult{true, true}));
    open(new AlertPopUp);
    tap("No");
    EXPECT_EQ(result, (PopUpResult{true, false}));
}

TEST_F(AlertsTest, CloseByThemselvesOnlyWhenAskedTo)
{
    EXPECT_THROW(AlertManager(nullptr), std::invalid_argument);
    const AlertManager manager(screen);
    manager.showAlert("Stays");
    manager.showAlert("Goes", {}, true);
    open(new ImageACPopUp(Icon{"warning"}));
    // The waits add up to 1999, 2000, 4999, 5000 and 65000: one pop-up goes at exactly 2000,
    // another at 5000, and the last waits for its OK.
    for (const auto& [wait, stillOpen] :
         {std::pair{1999, 3u}, {1, 2u}, {2999, 2u}, {1, 1u}, {60000, 1u}}) {
        clock.advance(wait);
        EXPECT_EQ(stage.openPopUps().size(), stillOpen);
    }
    EXPECT_EQ(result, PopUpResult{});
    tap("OK");
    EXPECT_TRUE(stage.openPopUps().empty());
}

TEST_F(AlertsTest, TheBlueSkinsDimAndOneCloses)
{
    auto* popUp = open(new SimpleLoadingIndicationPopUp);
    popUp->setSkin(PopUpClosableBlueSkin);
    popUp->setEnabled(false);
    EXPECT_TRUE(popUp->graphicsEffect());
    popUp->setEnabled(true);
    tap("Close");
    EXPECT_EQ(result, PopUpResult{});
}

TEST_F(PickersTest, TheDatePickerAcceptsClearsAndComesBackAsItWasLeft)
{
    auto* picker = new DateChooserPopUp;
    picker->keepFor(screen);
    picker->dateString = "12/31/1961";
    open(picker, anchor);
    EXPECT_EQ(picker->spinner()->selectedDate(), QDate(1961, 12, 31));
    // QRect::bottom() is the last row inside the rectangle, so a difference of 9 leaves 8 free
    // pixels.
    EXPECT_EQ(placeOf(picker).top(), placeOf(anchor).bottom() + 9);

    // Cancel leaves dateString alone, yet the spinner keeps the turned date, so the OK after
    // reopening commits March 5 without another touch.
    picker->spinner()->setSelectedDate({2014, 3, 5});
    tap("Cancel");
    EXPECT_EQ(result, PopUpResult{});
    EXPECT_EQ(picker->dateString, "12/31/1961");
    open(picker, anchor);
    tap("OK");
    EXPECT_EQ(result, (PopUpResult{true, "03/05/2014"}));
    EXPECT_EQ(picker->dateString, "03/05/2014");

    auto* blank = new DateChooserPopUp;
    // Text that is no date makes the spinner start at today. Clear then commits a null string,
    // unlike Cancel, which commits nothing.
    blank->dateString = "Birth date";
    EXPECT_EQ(open(blank, anchor)->spinner()->selectedDate(), Clock::today());
    tap("Clear");
    EXPECT_EQ(result, (PopUpResult{true, QString()}));
}

TEST_F(PickersTest, TheNumberButtonReportsOnlyRealChangesByTheUser)
{
    auto* number = new NumberCallaut;
    screen->add(number);
    EXPECT_EQ(number->text(), "1");
    int changes = 0;
    number->change.connect(number, [&] { ++changes; });

    struct Step {
        int start, row;
        const char* button;
        int value, changes;
    };
    // Rows count from 0 and values from 1: starting at 3 the wheel stands on row 2, and OK on row
    // 4 gives 5 and one change. Clear goes back to 1, which counts only if the value was
    // different.
    for (const Step step : {Step{1, 0, "Clear", 1, 0},
                            {3, 2, "OK", 3, 0},
                            {3, 4, "Cancel", 3, 0},
                            {3, 4, "OK", 5, 1},
                            {3, 2, "Clear", 1, 1}}) {
        // Reset before setValue(), so a change reported for a value set by code would fail the
        // step.
        changes = 0;
        number->setValue(step.start);
        tap(number);
        auto* wheel =
            dynamic_cast<SpinnerList*>(number->callout()->findChild<QWidget*>("numericList"));
        EXPECT_EQ(wheel->selectedIndex(), step.start - 1);
        wheel->setSelectedIndex(step.row);
        tap(step.button);
        EXPECT_EQ(number->text(), QString::number(step.value));
        EXPECT_EQ(changes, step.changes);
        EXPECT_FALSE(number->isDropDownOpen());
    }
}

TEST_F(PickersTest, TheListCalloutPreselectsAndRemembers)
{
    auto* callout = new SelectListCallout;
    callout->keepFor(screen);
    callout->setData(makeCollection<SelectListItem>({{"a"}, {"b", "Bee"}}));
    // An unknown first value selects nothing at first, but on the third opening the applied "b" is
    // still there.
    for (const auto& [first, applied] :
         {std::pair{"none", PopUpValue()}, {"b", "b"}, {"none", "b"}}) {
        callout->firstValue = first;
        open(callout, anchor);
        tap("Apply");
        EXPECT_EQ(result, (PopUpResult{true, applied}));
    }
    open(callout, anchor);
    // A tap on a row changes currentValue at once, without Apply.
    tapAt(placeOf(callout).topLeft() + QPoint(40, 24));
    EXPECT_EQ(callout->currentValue, "a");
}

} // namespace

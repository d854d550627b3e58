/*
 * Offers a date picker and a number picker in callouts with the same frame: a navigator above
 * Cancel, Clear and OK. The wheel's view is created only on opening and receives the current value
 * as its data; OK reads the choice back from the navigator's active view. The date picker hands
 * its result over as a string when it closes. The number button keeps its value itself and signals
 * changes.
 */
#include "objects/callouts/Pickers.h"

#include "platform/ui/Theme.h"
#include "platform/ui/ViewNavigator.h"
#include "services/date/DateService.h"

namespace {

using Handler = std::function<void()>;

constexpr int NUMBER_BUTTON_WIDTH = 72;

void buildPicker(Callout* callout, ViewNavigator* navigator, Handler clear, Handler accept)
{
    const int gap = dp(Theme::SPACE_S);
    Box* buttons = row({grow((new Button("Cancel"))->onClick([callout] { callout->close(); })),
                        grow((new Button("Clear"))->onClick(std::move(clear))),
                        grow((new Button("OK", Skins::primary))->onClick(std::move(accept)))});
    callout->add({grow(navigator), buttons->gap(gap)})->gap(gap);
}

} // namespace

DateChooserView::DateChooserView() : dChooser(new DateSpinner)
{
    setActionBarVisible(false);
    setContent(dChooser);
}

void DateChooserView::onCreationComplete()
{
    // Without a date in the data, the spinner stays at its own starting date.
    if (const auto* date = data().get<QDate>())
        dChooser->setSelectedDate(*date);
}

DateChooserPopUp::DateChooserPopUp() : _navigator(new ViewNavigator)
{
    // Clear commits an empty string, while Cancel closes without commit, so the opener can tell
    // the two apart.
    buildPicker(
        this, _navigator, [this] { close(true, QString()); }, [this] { accept(); });
}

DateSpinner* DateChooserPopUp::spinner() const
{
    // The cast holds because DateChooserView is the only view this navigator is given. Before the
    // first opening there is no view and the result is null, which onOpened() uses as its test.
    const auto* view = static_cast<DateChooserView*>(_navigator->activeView());
    return view ? view->dChooser : nullptr;
}

void DateChooserPopUp::onOpened()
{
    if (spinner())
        return;
    const auto date = DateService::getDayFromString(dateString, DateStringFormat::MM_DD_YYYY);
    // If dateString yields no date, the view gets empty data.
    _navigator->setFirstView(viewClass<DateChooserView>(), date ? ViewData(*date) : ViewData());
    _navigator->showTopView();
    // The view was added after the callout had opened, so its place has to be worked out again for
    // the new size.
    reposition();
}

void DateChooserPopUp::accept()
{
    // Written in the same format that onOpened() reads, so the stored string can set the spinner
    // again.
    dateString = DateService::getStringFromDate(spinner()->selectedDate().startOfDay(),
                                                DateStringFormat::MM_DD_YYYY);
    close(true, dateString);
}

NumericCalloutView::NumericCalloutView() : numericList(new SpinnerList(numericData))
{
    numericList->setObjectName("numericList");
    numericList->setAccessibleName("Number");
    setActionBarVisible(false);
    setContent(numericList);
}

int NumericCalloutView::selectedNumber() const
{
    // Rows count from 0, so with a minimum of 1 row 4 means 5. With no row selected the result
    // isn't a valid number, and callers check the index first.
    return numericList->selectedIndex() + numericData.minimum;
}

void NumericCalloutView::onActivate()
{
    // A 0 counts as no number and leaves the wheel where it is.
    if (const int number = data().value<int>())
        numericList->setSelectedIndex(number - numericData.minimum);
}

NumberCallaut::NumberCallaut()
    : CalloutButton(QString(), Skins::field), _navigator(new ViewNavigator)
{
    setText(QString::number(_value));
    setFixedWidth(dp(NUMBER_BUTTON_WIDTH));
    // Clear sets the number to 1, since this button has no empty state.
    buildPicker(
        callout(), _navigator, [this] { choose(1); },
        [this] {
            const auto* view = static_cast<NumericCalloutView*>(_navigator->activeView());
            // A stored value beyond the wheel's range selects no row; confirming that changes
            // nothing.
            choose(view->numericList->selectedIndex() < 0 ? _value : view->selectedNumber());
        });
    // Each opening makes a new view from the present value, so a choice that was cancelled doesn't
    // come back.
    callout()->opened.connect(this, [this] {
        _navigator->setFirstView(viewClass<NumericCalloutView>(), _value);
        _navigator->showTopView();
    });
}

void NumberCallaut::setValue(int value)
{
    // exchange() stores the new value and returns the old one. Going from 3 to 5 compares 3 with 5
    // and continues; setting 5 again stops here without a signal.
    if (std::exchange(_value, value) == value)
        return;
    setText(QString::number(value));
    valueChanged();
}

void NumberCallaut::choose(int value)
{
    // change() is raised only for a choice made in the callout, while setValue() alone raises just
    // valueChanged(). The value is stored first, so listeners to either already read the new one.
    if (value != _value) {
        setValue(value);
        change();
    }
    closeDropDown();
}

/*
 * Builds the drop-downs and buttons with which the user picks the order, the mode and the period
 * of a study list. One table of sortings supplies the radio choices, the plain list and the
 * captions alike, so a value and its label stay in step. The controls keep the choice and announce
 * it by signal or by view event; fetching and reordering the rows is left to whoever listens.
 */
#include "views/worklists/StudyListControls.h"

#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/core/Modes.h"
#include "records/library/DICOMDataCommandInfo.h"

using namespace Theme;

namespace {

std::vector<SelectListItem> sortings()
{
    return {{StudySorting::DEFAULT, "Last import"},
            {StudySorting::LAST_NAME, "Last name"},
            {StudySorting::STUDY_DATE, "Date"}};
}

// A value that the table does not hold gives `otherwise`. SortCallout passes none and would show
// "Sort by: " with nothing behind it, where SortCalloutV3 shows "---".
QString captionOf(const QString& sorting, const QString& otherwise = {})
{
    for (const SelectListItem& item : sortings()) {
        if (item.value == sorting)
            return item.label;
    }
    return otherwise;
}

} // namespace

// Only this constructor writes a label; the one that takes a caption leaves it alone, which is how
// SortCalloutV2 keeps its own.
SortCallout::SortCallout() : SortCallout("Sort")
{
    SortCallout::updateLabel();
}

SortCallout::SortCallout(const QString& caption)
    : CalloutButton(caption), _sortingValue(StudySorting::DEFAULT)
{
    setObjectName("Sort");
    setAccessibleName("Sort");
    Box* choices = column()->padding(dp(SPACE_S), 0);
    for (const SelectListItem& item : sortings())
        choices->add(_studySortGroup.add(item.label, item.value));
    setDropDown(choices);

    // Selected before the handler is attached, so the default raises no STUDY_SORT_CHANGED.
    _studySortGroup.setSelectedValue(_sortingValue);
    _studySortGroup.onChange([this](const QString& value) {
        // The value is stored and sortingValueChanged raised before the event bubbles, so a
        // listener to either already reads the new sorting.
        setSortingValue(value);
        closeDropDown();
        bubbleEvent(this, ViewEvent::STUDY_SORT_CHANGED, {}, value);
    });
}

void SortCallout::setSortingValue(const QString& value)
{
    // Setting the present value again raises no signal. As the member is assigned before the radio
    // group is told, a nested call with the same value also ends here.
    if (value == _sortingValue)
        return;
    _sortingValue = value;
    _studySortGroup.setSelectedValue(value);
    updateLabel();
    sortingValueChanged();
}

void SortCallout::updateLabel()
{
    setText("Sort by: " + captionOf(_sortingValue));
}

SortCalloutV3::SortCalloutV3()
{
    setIcon(Icon{"sort"});
    // The base constructor has already written "Sort by: Last import", since a virtual call made
    // there would not reach this class. This replaces it with "Last import".
    SortCalloutV3::updateLabel();
}

void SortCalloutV3::updateLabel()
{
    setText(captionOf(sortingValue(), "---"));
}

StudySortButton::StudySortButton() : ChoiceButton("Sort")
{
    setChoices(sortings());
    chosen.connect(this, [this] { dispatchEvent(this, ViewEvent::SELECTION_REQUEST); });
}

StudyModeButton::Modes StudyModeButton::nonInstructorSessionsArray()
{
    return {
        {DataMode::ALL, "All"}, {DataMode::OWN_MODE, "My List"}, {DataMode::SHARED_MODE, "Shared"}};
}

StudyModeButton::Modes StudyModeButton::instructorSessionsArray()
{
    Modes modes = nonInstructorSessionsArray();
    modes.push_back({SessionMode::DEMO_SESSION, "Demo"});
    return modes;
}

StudyModeButton::StudyModeButton() : ChoiceButton("View")
{
    setListData(nonInstructorSessionsArray());
    chosen.connect(this, [this] { dispatchEvent(this, ViewEvent::SELECTION_REQUEST); });
}

void StudyModeButton::choose(const QString& mode)
{
    // "My Patients" is a command rather than a mode. The button sets its old value again and
    // raises an event of its own, so currentValue() does not become "My Patients".
    if (mode != "My Patients")
        return ChoiceButton::choose(mode);
    setValue(value());
    dispatchEvent(this, ViewEvent::MY_IMPORT_TIME_INTERVAL);
}

StudyFilteringGroup::StudyFilteringGroup() : Box(Flow::Row), _sortCallout(new SortCallout)
{
    for (const SelectListItem& mode : StudyModeButton::nonInstructorSessionsArray())
        add(_studyModeFilterGroup.add(mode.label, mode.value, Skins::segment));
    add({stretch(), _sortCallout})->gap(dp(SPACE_XS));
    _studyModeFilterGroup.setSelectedValue(DataMode::ALL);
    // The signal carries no value; a listener reads the mode from studyModeFilterGroup(). ALL was
    // selected above, before anything could listen.
    _studyModeFilterGroup.onChange([this](const QString&) { studyFilterChange(); });
}

MyImportCallout::MyImportCallout(const QString& caption)
    : CalloutButton(caption), _buttons(column())
{
    Button* applyButton = (new Button("Apply", Skins::primary))->onClick([this] {
        // Closed first, so the drop-down is already told to go when the listeners of `apply` start
        // their work.
        closeDropDown();
        apply();
    });
    setDropDown(column({_buttons, applyButton})->gap(dp(SPACE_S))->padding(dp(SPACE_S)));
    _buttonsGroup.onChange([this](const QString&) {
        closeDropDown();
        labelChanged();
    });
}

void MyImportCallout::setLabels(const QStringList& labels)
{
    // An equal list keeps the present radio buttons and raises no labelsChanged.
    if (labels == _labels)
        return;
    _labels = labels;
    _buttons->clear();
    // The label serves as the value too, so selectedLabel() returns the very text on the button.
    for (const QString& label : labels)
        _buttons->add(_buttonsGroup.add(label, label));
    labelsChanged();
}

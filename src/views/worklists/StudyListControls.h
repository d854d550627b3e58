// The controls with which study lists choose their order, their mode and their period.
#pragma once

#include "platform/ui/Toggles.h"
#include "views/components/ChoiceButton.h"

/// The three study sortings as radio choices. A choice bubbles STUDY_SORT_CHANGED.
class SortCallout : public CalloutButton {
public:
    SortCallout();

    Signal<> sortingValueChanged;

    const QString& sortingValue() const { return _sortingValue; }
    void setSortingValue(const QString& value);
    /// "Sort by: Date"
    virtual void updateLabel();

protected:
    explicit SortCallout(const QString& caption);

private:
    RadioGroup _studySortGroup;
    QString _sortingValue;
};

/// Shows whatever caption or icon it is given.
class SortCalloutV2 : public SortCallout {
public:
    SortCalloutV2() : SortCallout(QString()) {}
    void updateLabel() override {}
};

/// Shows the sorting alone.
class SortCalloutV3 : public SortCallout {
public:
    SortCalloutV3();
    void updateLabel() override;
};

/// The three study sortings as a list. A choice raises SELECTION_REQUEST.
class StudySortButton : public ChoiceButton {
public:
    StudySortButton();

    /// Empty while no item is selected.
    QString currentValue() const { return selectedValue(); }
    void setCurrentValue(const QString& value) { setValue(value); }
};

/// Which studies the list shows. A choice raises SELECTION_REQUEST.
class StudyModeButton : public ChoiceButton {
public:
    using Modes = std::vector<SelectListItem>;
    static Modes nonInstructorSessionsArray();
    static Modes instructorSessionsArray();

    StudyModeButton();

    void setListData(Modes modes) { setChoices(std::move(modes)); }
    const QString& currentValue() const { return value(); }
    void setCurrentValue(const QString& mode) { setValue(mode); }

    /// The user has no connect ids.
    bool badConnectId = false;

protected:
    void choose(const QString& mode) override;
};

/// A bar with the data modes as radio choices, and a SortCallout.
class StudyFilteringGroup : public Box {
public:
    StudyFilteringGroup();

    Signal<> studyFilterChange;

    RadioGroup& studyModeFilterGroup() { return _studyModeFilterGroup; }
    SortCallout* sortCallout() const { return _sortCallout; }

private:
    RadioGroup _studyModeFilterGroup;
    SortCallout* _sortCallout;
};

/// A radio list of periods, and a button that applies the chosen one again.
class MyImportCallout : public CalloutButton {
public:
    explicit MyImportCallout(const QString& caption = "My Patients");

    /// The user chose another period.
    Signal<> labelChanged;
    Signal<> apply;
    Signal<> labelsChanged;

    const QStringList& labels() const { return _labels; }
    void setLabels(const QStringList& labels);
    QString selectedLabel() const { return _buttonsGroup.selectedValue(); }
    void setSelectedLabel(const QString& label) { _buttonsGroup.setSelectedValue(label); }

    /// The user has no connect ids.
    bool badConnectId = false;

private:
    QStringList _labels;
    RadioGroup _buttonsGroup;
    Box* _buttons;
};

// The callouts in which the user picks a date or a whole number.
#pragma once

#include "platform/ui/Callout.h"
#include "platform/ui/Spinners.h"
#include "platform/ui/View.h"

/// Its data is the QDate to show first; without one it shows today.
class DateChooserView : public View {
public:
    DateChooserView();

    DateSpinner* const dChooser;

protected:
    void onCreationComplete() override;
};

/// Commits with the date as MM/DD/YYYY, or with "" when cleared. An opener that wants it back as
/// it was left after a cancel keeps it with `keepFor`.
class DateChooserPopUp : public Callout {
public:
    DateChooserPopUp();

    /// The date shown at the first opening, and after a choice the date chosen.
    QString dateString;

    DateSpinner* spinner() const;

protected:
    void onOpened() override;

private:
    void accept();

    ViewNavigator* _navigator;
};

/// Its data is the int to show.
class NumericCalloutView : public View {
public:
    NumericCalloutView();

    static constexpr NumericDataProvider numericData{1, 20};
    SpinnerList* const numericList;

    int selectedNumber() const;

protected:
    void onActivate() override;
};

/// A button that shows a number, and opens a wheel to change it.
class NumberCallaut : public CalloutButton {
public:
    NumberCallaut();

    int value() const { return _value; }
    void setValue(int value);

    Signal<> valueChanged;
    /// The user has changed the value.
    Signal<> change;

private:
    void choose(int value);

    ViewNavigator* _navigator;
    int _value = 1;
};

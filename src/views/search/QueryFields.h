// The two compound fields of the full query form.
#pragma once

#include "views/search/SearchControls.h"

/// A box for each modality, and one for all of them that is ticked exactly when no other is.
class ModalityBoxes : public Box {
public:
    ModalityBoxes();

    /// Empty means all.
    QStringList codes() const;
    void setCodes(const QStringList& codes);

private:
    CheckBox* _all = new CheckBox("All");
    std::vector<CheckBox*> _boxes;
};

/// The study-date range: a preset, or two dates that the user picks and that stay in order.
class StudyDateFields {
public:
    explicit StudyDateFields(DatePicker& picker);

    /// For the screen to place.
    const Widgets& presets() const { return _presets; }
    Button* const from;
    Button* const to;

    void clear();

private:
    void applyPreset(const QString& preset);
    void choose(Button* button, const QString& text);

    RadioGroup _preset;
    Widgets _presets;
    /// What the buttons showed after the last pick.
    TimeInterval _remembered;
};

/// A field that shows a date or nothing.
Button* dateButton();

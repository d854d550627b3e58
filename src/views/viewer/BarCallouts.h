// The callout buttons of the viewer's action bars. Their signals report the user's choices only.
#pragma once

#include "platform/ui/Callout.h"
#include "platform/ui/Toggles.h"
#include "records/viewer/SplitScreenMode.h"

/// Offers some layouts of the viewer. A layout that it does not offer marks no choice.
class SplitScreenCallout : public CalloutButton {
public:
    /// The user chose another layout than `splitting`, which now holds it.
    Signal<> splittingChanged;
    bool autoClose = true;

    const SplitScreenMode& splitting() const { return _splitting; }
    virtual void setSplitting(const SplitScreenMode& mode);

protected:
    SplitScreenCallout();

    void offer(const QString& caption, const Icon& icon, const SplitScreenMode& mode);
    void report(Signal<>& choice);

private:
    RadioGroup _buttonGroup;
    std::map<QString, SplitScreenMode> _modes;
    SplitScreenMode _splitting;
};

class SplitScreenCB : public SplitScreenCallout {
public:
    SplitScreenCB();
};

/// A phone shows one panel at a time, so this one also chooses among the sub-screens.
class SplitScreenMiniCB2 : public SplitScreenCallout {
public:
    SplitScreenMiniCB2();

    Signal<> screenChanged;

    void setSplitting(const SplitScreenMode& mode) override;
    int screenIndex() const { return _screenButtonGroup.selectedValue().toInt(); }
    void setScreenIndex(int index) { _screenButtonGroup.setSelectedValue(QString::number(index)); }

private:
    RadioGroup _screenButtonGroup;
};

/// A choice leaves its callout open.
class BackToStudySeriesButton : public CalloutButton {
public:
    explicit BackToStudySeriesButton(const QString& caption);

    Signal<> backToStudy;
    Signal<> backToSeries;
};

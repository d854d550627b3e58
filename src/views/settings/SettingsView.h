// The screens on which the user changes the preferences.
#pragma once

#include "views/core/TypedView.h"

class Label;
class NumberCallaut;
class Slider;
class ToggleSwitch;

/// Raises an event for each change by the user; there is nothing to confirm. Times are in hours.
class SettingsView : public TypedView {
public:
    bool autologoutPolicy() const;
    void setAutologoutPolicy(bool enabled);
    double autologoutTimeout() const;
    void setAutologoutTimeout(double hours);
    double autologoutMinTimeout() const;
    double autologoutMaxTimeout() const;
    void setAutologoutRange(double minimum, double maximum);
    int contentLimit() const;
    void setContentLimit(int limit);
    bool anonymize() const;
    void setAnonymize(bool enabled);

protected:
    /// `margin` is for 160 dpi.
    SettingsView(Word type, int margin);

private:
    void connectControls();
    void showTimeout();

    NumberCallaut* _contentLimit;
    ToggleSwitch* _autologoutSwitch;
    Slider* _timeoutSlider;
    Label* _timeoutLabel;
    ToggleSwitch* _anonymizeSwitch;
};

class SettingsViewMini : public SettingsView {
public:
    static constexpr Word TYPE{"SettingsViewMini"};
    SettingsViewMini();
};

class SettingsViewMaxi : public SettingsView {
public:
    static constexpr Word TYPE{"SettingsViewMaxi"};
    SettingsViewMaxi();
};

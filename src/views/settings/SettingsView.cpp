/*
 * Builds the preference cards and turns each control's change into an event. The controls
 * themselves hold the values, so the getters and setters go straight to them and there is no
 * second copy to keep in step. Only the time-out has a separate label, which showTimeout must
 * refresh after each change of the slider's value or range.
 */
#include "views/settings/SettingsView.h"

#include "objects/callouts/Pickers.h"
#include "platform/base/Convert.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toggles.h"
#include "records/ViewEvent.h"
#include "records/core/SettingName.h"
#include "views/core/Backdrop.h"

namespace {

// The name identifies the control as an object, while the caption also serves as its accessible
// name, because the visible caption is a separate label. The texts grow, which leaves the control
// its own width.
Box* captionedRow(const QString& caption, const QString& hint, QWidget* control,
                  const QString& name)
{
    control->setObjectName(name);
    control->setAccessibleName(caption);
    Box* texts = column({new Label(caption, Label::Body, Overflow::Wrap),
                         new Label(hint, Label::Muted, Overflow::Wrap)});
    return row({grow(texts->gap(dp(Theme::SPACE_XS))), control})
        ->align(Align::Center)
        ->gap(dp(Theme::SPACE_M));
}

Box* card(const Widgets& rows)
{
    return column(rows)
        ->padding(dp(Theme::SPACE_M))
        ->gap(dp(Theme::SPACE_S))
        ->background(Theme::SURFACE, dp(Theme::RADIUS))
        ->border(Theme::LINE);
}

} // namespace

// The slider starts with a range of 1 to 24 hours, which setAutologoutRange can replace. The
// margin arrives unscaled and passes through dp where it is used, so a subclass must not scale it
// first.
SettingsView::SettingsView(Word type, int margin)
    : TypedView(type), _contentLimit(new NumberCallaut), _autologoutSwitch(new ToggleSwitch),
      _timeoutSlider(new Slider("Time-out", 1, 24)), _timeoutLabel(new Label({}, Label::Muted)),
      _anonymizeSwitch(new ToggleSwitch)
{
    setTitle("Settings");
    _timeoutSlider->setObjectName("autologoutTimeoutSlider");
    Box* cards = column({
        card({captionedRow("Studies with images",
                           "How many studies keep their images in memory at one time.",
                           _contentLimit, "contentLimit")}),
        card({captionedRow("Automatic sign-out",
                           "Saved as a preference only: always sign out yourself.",
                           _autologoutSwitch, "autologoutSwitch"),
              row({grow(new Label("Time-out", Label::Small)), _timeoutLabel}), _timeoutSlider}),
        card({captionedRow("Anonymize",
                           "Masks patient details in lists and reports and over images.",
                           _anonymizeSwitch, "anonymizeSwitch")}),
    });
    Box* page = column({cell(cards->gap(dp(margin))).maxWidth(dp(Theme::READING_WIDTH))})
                    ->padding(dp(margin));
    setContent(onBackdrop(new Scroller(page)));
    connectControls();
    // The label was created empty, so it is filled here for the slider's first value.
    showTimeout();
}

// The first three events carry no value, so a listener reads it from the matching getter. The
// anonymize event carries both the new value and the setting's name.
void SettingsView::connectControls()
{
    _contentLimit->change.connect(
        this, [this] { dispatchEvent(this, ViewEvent::CONTENT_LIMIT_CAHNGED); });
    _autologoutSwitch->onChange(
        [this](bool) { dispatchEvent(this, ViewEvent::AUTOLOGOUT_CHANGED); });
    _timeoutSlider->onChange([this](double) {
        // The label is brought up to date before listeners hear of the change.
        showTimeout();
        dispatchEvent(this, ViewEvent::AUTOLOGOUT_TIMOUT_CHANGED);
    });
    _anonymizeSwitch->onChange([this](bool enabled) {
        dispatchEvent(this, ViewEvent::SETTINGS_CHANGED, enabled, SettingName::ANONYMIZE);
    });
}

void SettingsView::showTimeout()
{
    // Rounds to one decimal: 2.34 becomes 23.4, then 23, then 2.3. The singular is chosen from the
    // rounded number, so 1.04 reads "1 hour" and 1.06 reads "1.1 hours".
    const double hours = roundHalfUp(autologoutTimeout() * 10) / 10;
    _timeoutLabel->setText(numberToText(hours) + (hours == 1 ? " hour" : " hours"));
}

bool SettingsView::autologoutPolicy() const
{
    return _autologoutSwitch->isSelected();
}

void SettingsView::setAutologoutPolicy(bool enabled)
{
    _autologoutSwitch->setSelected(enabled);
}

double SettingsView::autologoutTimeout() const
{
    return _timeoutSlider->value();
}

void SettingsView::setAutologoutTimeout(double hours)
{
    _timeoutSlider->setValue(hours);
    // The label reads the slider again instead of using the argument, so it shows the value that
    // the slider really holds.
    showTimeout();
}

double SettingsView::autologoutMinTimeout() const
{
    return _timeoutSlider->minimum();
}

double SettingsView::autologoutMaxTimeout() const
{
    return _timeoutSlider->maximum();
}

void SettingsView::setAutologoutRange(double minimum, double maximum)
{
    _timeoutSlider->setRange(minimum, maximum);
    // A new range may move the slider's value, so the label is written again.
    showTimeout();
}

int SettingsView::contentLimit() const
{
    return _contentLimit->value();
}

void SettingsView::setContentLimit(int limit)
{
    _contentLimit->setValue(limit);
}

bool SettingsView::anonymize() const
{
    return _anonymizeSwitch->isSelected();
}

void SettingsView::setAnonymize(bool enabled)
{
    _anonymizeSwitch->setSelected(enabled);
}

// The phone and tablet screens differ only in their type and in the margin around and between the
// cards.
SettingsViewMini::SettingsViewMini() : SettingsView(TYPE, Theme::SPACE_M) {}

SettingsViewMaxi::SettingsViewMaxi() : SettingsView(TYPE, Theme::SPACE_L) {}

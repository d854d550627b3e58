/*
 * Offers two opposite steps behind a single button, reports a press as a signal and lets the owner
 * disable either step.
 */
#pragma once

#include "platform/ui/Callout.h"

/// A callout with a "previous" and a "next" button.
class NextPreviousButton : public CalloutButton {
public:
    NextPreviousButton(const Icon& icon, const QString& name,
                       const QString& previousLabel = "Previous",
                       const QString& nextLabel = "Next");

    Signal<> previous;
    Signal<> next;
    // Read at the moment of a press, so a change applies at once to both buttons.
    bool closeAfterSelect = true;

    void setPreviousEnabled(bool enabled) { _previous->setEnabled(enabled); }
    void setNextEnabled(bool enabled) { _next->setEnabled(enabled); }

private:
    Button* addStep(const QString& label, const Icon& icon, const Signal<>& pressed);

    Button* _previous;
    Button* _next;
};

/*
 * Builds a callout of two buttons, where a press closes the callout if that is wanted and then
 * raises the signal of its step.
 */
#include "views/viewer/NextPreviousButton.h"

NextPreviousButton::NextPreviousButton(const Icon& icon, const QString& name,
                                       const QString& previousLabel, const QString& nextLabel)
    : CalloutButton(icon, name), _previous(addStep(previousLabel, Icon{"skip_previous"}, previous)),
      _next(addStep(nextLabel, Icon{"skip_next"}, next))
{
    callout()->setSide(Callout::Above);
}

Button* NextPreviousButton::addStep(const QString& label, const Icon& icon, const Signal<>& pressed)
{
    auto* button = new Button(label, icon, Skins::choice);
    // The signal is held by reference, which works because both signals are members of this
    // object.
    setDropDown(button->onClick([this, &pressed] {
        if (closeAfterSelect)
            closeDropDown();
        pressed();
    }));
    return button;
}

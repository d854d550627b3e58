/*
 * Builds one form for both steps of a guest invitation and switches its rows between them. The
 * constructor leaves all the rows shown, so showStep must run before the form is presented.
 * Changing the step never touches the texts; only clearTexts empties them.
 */
#include "views/share/GuestForm.h"

#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextArea.h"
#include "platform/ui/TextInput.h"
#include "views/share/UserRows.h"

GuestForm::GuestForm(bool hasTip, QWidget* buttons)
    : guestEMailInput(new TextInput), secretKeywordInput(new TextInput), messageArea(new TextArea)
{
    guestEMailInput->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    guestUserShareTypeButtonGroup.setSelectedValue(StudySharingType::FULL);

    auto* form = new Form;
    _sharingContentFormItem =
        form->addItem("What to share", shareTypeChoices(guestUserShareTypeButtonGroup));
    _guestEMailFormItem = form->addItem("Guest's e-mail", guestEMailInput);
    // Without a tip its pointer stays null, which showStep checks for.
    if (hasTip) {
        _guestEMailTipLabel = form->addItem(
            {}, new Label("The invitation is sent to this address.", Label::Muted, Overflow::Wrap));
    }
    _secretKeyFormItem = form->addItem("Secret keyword", secretKeywordInput);
    _messageFormItem = form->addItem("Message", messageArea);
    form->addItem({}, buttons);
    add(form);
}

void GuestForm::showStep(bool additionalData)
{
    // In the second step the level and the address stay in view but are locked, while the keyword
    // and message rows appear below them.
    _sharingContentFormItem->setEnabled(!additionalData);
    _guestEMailFormItem->setEnabled(!additionalData);
    if (_guestEMailTipLabel)
        setShown(_guestEMailTipLabel, !additionalData);
    setShown(_secretKeyFormItem, additionalData);
    setShown(_messageFormItem, additionalData);
}

void GuestForm::clearTexts()
{
    // The chosen sharing level is not reset here.
    guestEMailInput->setText({});
    secretKeywordInput->setText({});
    messageArea->setText({});
}

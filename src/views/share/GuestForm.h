#pragma once

#include "platform/ui/Layout.h"
#include "platform/ui/Toggles.h"

class TextArea;
class TextInput;

/// The fields of a guest invitation. The first step asks for level and address; the second, when
/// the server wants them, for a keyword and a message.
class GuestForm : public Box {
public:
    GuestForm(bool hasTip, QWidget* buttons);

    void showStep(bool additionalData);
    /// Empties the three texts.
    void clearTexts();

    RadioGroup guestUserShareTypeButtonGroup;
    TextInput* const guestEMailInput;
    TextInput* const secretKeywordInput;
    TextArea* const messageArea;

private:
    QWidget* _sharingContentFormItem;
    QWidget* _guestEMailFormItem;
    QWidget* _guestEMailTipLabel = nullptr;
    QWidget* _secretKeyFormItem;
    QWidget* _messageFormItem;
};

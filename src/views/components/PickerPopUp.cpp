#include "views/components/PickerPopUp.h"

#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"

void PickerPopUp::hold(const QString& heading, QWidget* panel)
{
    setStageFraction(1, 1);
    setSkin({.fill = Theme::VIEWPORT, .outline = Theme::VIEWPORT});
    gap(dp(Theme::SPACE_S))->add({new Label(heading, Label::Title), grow(panel)});
    addEventListener(panel, ViewEvent::CLOSE, this, [this] { close(true); });
}

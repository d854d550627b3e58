/*
 * Builds the busy, failure and success panels through one shared column, so that they differ only
 * in sign, colour and action.
 */
#include "views/core/Notices.h"

#include "platform/ui/Button.h"
#include "platform/ui/Indicators.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Theme.h"

namespace {

constexpr int SIGN_SIZE = 40;

// A null action is handed on to the column as it is, which is how a panel goes without a button.
Box* notice(QWidget* sign, Label* message, QWidget* action)
{
    return column({centered(sign), message, action})
        ->gap(dp(Theme::SPACE_M))
        ->justify(Align::Center);
}

Picture* sign(const char* glyph, const QColor& color)
{
    return (new Picture(Icon{glyph, SIGN_SIZE, SIGN_SIZE}))->setColor(color);
}

} // namespace

Label* Notices::message(const QString& name, const QString& text)
{
    Label* label = (new Label(text, Label::Body, Overflow::Wrap))->centred();
    label->setObjectName(name);
    return label;
}

// Makes its own label, named "busyLabel"; use the other overload to keep a label whose text will
// change.
Box* Notices::busy(const QString& text)
{
    return busy(message("busyLabel", text));
}

Box* Notices::busy(Label* message, Button* action)
{
    return notice(new BusyIndicator, message->setColor(Theme::MUTED), action);
}

Box* Notices::failure(Label* message, QWidget* action)
{
    return notice(sign("error_outline", Theme::ERROR), message, action);
}

Box* Notices::success(Label* message, Button* action)
{
    return notice(sign("check_circle_outline", Theme::SUCCESS), message, action);
}

// The panel fills a narrow screen and stops growing at FORM_WIDTH on a wide one.
Box* Notices::page(QWidget* panel)
{
    return column({cell(panel).widthPercent(100).maxWidth(dp(Theme::FORM_WIDTH))})
        ->centered()
        ->padding(dp(Theme::SPACE_L));
}

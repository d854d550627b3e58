/*
 * Lays out three caption-and-value lines beside a square slot that holds either the reload button
 * or a busy indicator. The status text decides the colour of all the lines, while the verifying
 * state lives only in which of the two widgets is hidden. The block does no checking itself: a tap
 * raises REPEAT, and the owner reports back through the setters.
 */
#include "views/search/StatusReportBlock.h"

#include "platform/ui/Indicators.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/core/Status.h"
#include "views/search/SearchControls.h"

InformationBlock::InformationBlock(const QString& labelText)
    : Box(Flow::Row), _label(new Label(labelText, Label::Small)),
      _message(new Label({}, Label::Small, Overflow::Wrap))
{
    // The caption keeps the left edge and the value grows to the right one, so the values of
    // stacked lines end together.
    _message->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    add({_label, grow(_message)})->gap(dp(Theme::SPACE_M));
    setTextColor(SearchColor::PLAIN);
}

QString InformationBlock::labelText() const
{
    return _label->text();
}

void InformationBlock::setLabelText(const QString& text)
{
    _label->setText(text);
}

QString InformationBlock::messageText() const
{
    return _message->text();
}

void InformationBlock::setMessageText(const QString& text)
{
    _message->setText(text);
}

QColor InformationBlock::textColor() const
{
    // Either label would do, since `setTextColor` gives both the same colour.
    return _message->color();
}

void InformationBlock::setTextColor(const QColor& color)
{
    _label->setColor(color);
    _message->setColor(color);
}

StatusReportBlock::StatusReportBlock() : Box(Flow::Row), _busy(new BusyIndicator)
{
    _reload = (new IconButton(Icon{"refresh"}, "Check status"))->onClick([this] {
        dispatchEvent(this, ViewEvent::REPEAT);
    });
    Box* report =
        column({new Label("Retrieve status", Label::Caption), _status, _message, _transferred});
    const int side = dp(Theme::TOUCH_TARGET);
    // Both widgets share one cell of fixed size, so swapping them does not move the report.
    add({grow(report->gap(dp(Theme::SPACE_XS))),
         cell(stack({_reload, ::centered(_busy)})).size(side, side)});
    align(Align::Center)->gap(dp(Theme::SPACE_S))->padding(dp(Theme::SPACE_S));
    // Without this first call, the button and the indicator would both be showing.
    setVerifing(false);
}

void StatusReportBlock::setStatus(const QString& status)
{
    _status->setMessageText(status);
    // Only these two statuses have a colour of their own; any other text is shown plain.
    const QColor color = status == Status::ERROR     ? SearchColor::FAILURE
                         : status == Status::WARNING ? SearchColor::CAUTION
                                                     : SearchColor::PLAIN;
    for (InformationBlock* block : {_status, _message, _transferred})
        block->setTextColor(color);
}

void StatusReportBlock::setVerifing(bool verifying)
{
    // `isVerifing` reads its answer from this button, so hiding it for another reason would change
    // the reported state.
    setShown(_reload, !verifying);
    setShown(_busy, verifying);
}

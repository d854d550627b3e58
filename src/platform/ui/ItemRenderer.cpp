/*
 * Draws a list's row according to its state and turns a press and release inside it into a choice
 * in that list. The mouse and hover handlers change the state through setState, which asks for a
 * repaint; paintEvent then has one fill chosen and the line, selection mark and caret drawn over
 * it. LabelItemRenderer adds two labels and a glyph on top. A row without a list uses a standard
 * style and ignores taps.
 */
#include "platform/ui/ItemRenderer.h"

#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "platform/ui/Theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr int SELECTION_MARK = 3;
}

RowStyle::RowStyle()
    : selectionColor(Theme::RAISED), rollOverColor(Theme::withAlpha(Theme::TEXT, 0.04)),
      downColor(Theme::LINE)
{
}

std::optional<QColor> RowStyle::alternatingColor(int index) const
{
    if (alternatingItemColors.empty())
        return std::nullopt;
    // With two colours, rows 0, 2 and 4 take the first and rows 1 and 3 the second. The check
    // above keeps the divisor from being zero.
    return alternatingItemColors[static_cast<std::size_t>(index) % alternatingItemColors.size()];
}

ItemRendererBase::ItemRendererBase() = default;

void ItemRendererBase::setItemIndex(int index)
{
    _itemIndex = index;
    update();
}

const RowStyle& ItemRendererBase::rowStyle() const
{
    static const RowStyle standard;
    return _list ? _list->rowStyle() : standard;
}

void ItemRendererBase::setState(bool& state, bool value)
{
    // The exchange stores the new value and returns the old one, so an unchanged state neither
    // calls stateChanged nor repaints.
    if (std::exchange(state, value) == value)
        return;
    stateChanged();
    update();
}

void ItemRendererBase::tapped()
{
    if (_list)
        _list->choose(_itemIndex);
}

void ItemRendererBase::drawBackground(QPainter& painter)
{
    const RowStyle& colors = rowStyle();
    // A press outranks the selection, and the selection outranks hovering. Without a downColor, a
    // pressed row falls through to the next case.
    drawThemedBackground(painter, _down && colors.downColor ? colors.downColor
                                  : _selected               ? colors.selectionColor
                                  : _hovered                ? colors.rollOverColor
                                                            : colors.alternatingColor(_itemIndex));
}

void ItemRendererBase::drawThemedBackground(QPainter& painter, std::optional<QColor> fill) const
{
    if (fill)
        painter.fillRect(rect(), *fill);
    if (!_list || _list->listLayout().kind == ListLayout::Vertical) {
        const int inset = dp(Theme::SPACE_M);
        painter.fillRect(inset, height() - dp(1), width() - inset, dp(1), Theme::LINE);
    }
    if (_selected)
        painter.fillRect(0, 0, dp(SELECTION_MARK), height(), Theme::accent());
    if (_showsCaret) {
        painter.setPen(Theme::accent());
        // An outline drawn with drawRect reaches one pixel beyond the rectangle's width and
        // height, so it is shrunk to keep the right and bottom edges visible.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

bool ItemRendererBase::event(QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        setState(_hovered, event->type() == QEvent::Enter);
    return QWidget::event(event);
}

void ItemRendererBase::paintEvent(QPaintEvent*)
{
    if (!_autoDrawBackground)
        return;
    QPainter painter(this);
    drawBackground(painter);
}

void ItemRendererBase::mousePressEvent(QMouseEvent* event)
{
    // A grid's cell leaves the press to the row that holds it.
    const bool isCell = dynamic_cast<ItemRendererBase*>(parentWidget()) != nullptr;
    // Accepting the press makes Qt send the moves and the release here; an ignored one goes on to
    // the parent.
    event->setAccepted(!isCell && event->button() == Qt::LeftButton);
    setState(_down, event->isAccepted());
}

void ItemRendererBase::mouseMoveEvent(QMouseEvent* event)
{
    // Leaving the row gives up the press for good: coming back does not set it again, so the
    // release is no tap.
    if (!rect().contains(event->pos()))
        setState(_down, false);
    event->ignore();
}

void ItemRendererBase::mouseReleaseEvent(QMouseEvent* event)
{
    // Remembered before setState clears the flag, as both the acceptance and the tap depend on it.
    const bool wasDown = _down;
    event->setAccepted(wasDown);
    setState(_down, false);
    // A finger does not hover, although the pointer that stands in for it stays behind.
    if (event->source() != Qt::MouseEventNotSynthesized)
        setState(_hovered, false);
    if (wasDown && rect().contains(event->pos()))
        tapped();
}

LabelItemRenderer::LabelItemRenderer()
    : _label(new Label({}, Label::Body, Overflow::Wrap)),
      _message(new Label({}, Label::Muted, Overflow::Wrap))
{
    _label->setObjectName("labelDisplay");
    _message->setObjectName("messageDisplay");
    auto* lines = new QVBoxLayout(this);
    lines->setSpacing(dp(2));
    lines->addWidget(_label);
    lines->addWidget(_message);
    setMinimumHeight(dp(Theme::TOUCH_TARGET));
    // Gives an empty row its margins and hides the message before any text is set.
    setText({});
}

void LabelItemRenderer::setText(const RowText& text)
{
    const bool hasMessage = !text.message.isEmpty();
    _label->setBold(hasMessage);
    _label->setText(text.label);
    _message->setText(text.message);
    _message->setVisible(hasMessage);
    _decorator = text.decorator;
    const int side = dp(Theme::SPACE_M);
    const int top = dp(Theme::SPACE_S + Theme::SPACE_XS);
    // A decorator widens the right margin by its own width, so that the labels wrap before they
    // reach the glyph that paintEvent draws there.
    layout()->setContentsMargins(side, top, side + (_decorator.isEmpty() ? 0 : dp(Theme::ICON)),
                                 top);
    setAccessibleName(text.label);
    update();
}

void LabelItemRenderer::paintEvent(QPaintEvent* event)
{
    ItemRendererBase::paintEvent(event);
    if (_decorator.isEmpty())
        return;
    QPainter painter(this);
    const int size = dp(Theme::ICON);
    const QRectF box(width() - size - dp(Theme::SPACE_S), 0, size, height());
    Theme::drawGlyph(painter, box, _decorator, Theme::MUTED);
}

/*
 * Stacks captioned rows in a vertical layout and paints the background that the skin yields for
 * the form's present state.
 */
#include "platform/ui/Form.h"

#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"

#include <QPainter>
#include <QVBoxLayout>

Form::Form(std::initializer_list<Item> items, Skin skin) : _skin(skin), _rows(new QVBoxLayout(this))
{
    _rows->setContentsMargins(look().padding);
    _rows->setSpacing(look().gap);
    // Stays the last entry and takes up the spare height, so that the rows keep to the top.
    _rows->addStretch();
    for (const Item& item : items)
        addItem(item.caption, item.control);
}

QWidget* Form::addItem(const QString& caption, QWidget* control)
{
    auto* row = new QWidget;
    auto* lines = new QVBoxLayout(row);
    lines->setContentsMargins({});
    lines->setSpacing(dp(Theme::SPACE_XS));
    if (!caption.isEmpty())
        lines->addWidget(new Label(caption, Label::Caption, Overflow::Wrap));
    lines->addWidget(control);
    if (control->objectName().isEmpty())
        control->setObjectName(caption);
    if (control->accessibleName().isEmpty())
        control->setAccessibleName(caption);
    // The count includes the stretch: with two rows it is 3, and the new row goes in at 2, just
    // before the stretch.
    _rows->insertWidget(_rows->count() - 1, row);
    return row;
}

void Form::setBackgroundAlpha(qreal alpha)
{
    _backgroundAlpha = alpha;
    update();
}

void Form::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    look().paintBackground(painter, rect());
}

Look Form::look() const
{
    return _skin(
        {.enabled = isEnabled(), .fill = Theme::withAlpha(Theme::SURFACE, _backgroundAlpha)});
}

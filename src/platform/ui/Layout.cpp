/*
 * Builds widget trees out of boxes and keeps each widget's sizing rules on the widget itself. A
 * `Box` has no item list of its own: it adds to, edits and reads back its `BoxLayout`. A `Cell` is
 * a passing handle whose setters all go through `change`, which edits the attached rules and then
 * invalidates the parent's layout if there is one, so rules can be set before or after the widget
 * enters a box. The free functions are shorthands over these two, and some of them also follow the
 * device's orientation.
 */
#include "platform/ui/Layout.h"

#include "platform/base/Attachment.h"
#include "platform/ui/BoxLayout.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Theme.h"

#include <QPainter>

Box::Box(Flow flow, const Widgets& items) : _layout(new BoxLayout(this, flow))
{
    add(items);
}

Box* Box::add(QWidget* item)
{
    return insert(_layout->count(), item);
}

Box* Box::add(const Widgets& items)
{
    for (QWidget* item : items)
        add(item);
    return this;
}

Box* Box::insert(int index, QWidget* item)
{
    // `add` ends here too, so a null takes no position: adding {a, null, b} to an empty box puts b
    // at index 1.
    if (item)
        _layout->insert(index, item);
    return this;
}

void Box::clear()
{
    // `items` returns a copy, so removing from the layout does not disturb the loop. Each item is
    // hidden at once because it remains a child of the box until the event loop deletes it.
    for (QWidget* item : items()) {
        _layout->removeWidget(item);
        item->hide();
        item->deleteLater();
    }
}

Widgets Box::items() const
{
    return _layout->widgets();
}

void Box::showOnly(const QWidget* item)
{
    // Null, or a widget that is not in this box, hides every item.
    for (QWidget* candidate : items())
        candidate->setVisible(candidate == item);
}

Box* Box::flow(Flow flow)
{
    _layout->editStyle().flow = flow;
    return this;
}

Box* Box::columns(int count)
{
    // A count of 0 or less becomes one column.
    _layout->editStyle().columns = std::max(count, 1);
    return this;
}

Box* Box::gap(int gap)
{
    _layout->editStyle().gap = gap;
    return this;
}

Box* Box::padding(int all)
{
    return padding(all, all);
}

Box* Box::padding(int horizontal, int vertical)
{
    return padding(horizontal, vertical, horizontal, vertical);
}

Box* Box::padding(int left, int top, int right, int bottom)
{
    _layout->setContentsMargins(left, top, right, bottom);
    return this;
}

Box* Box::align(Align align)
{
    _layout->editStyle().align = align;
    return this;
}

Box* Box::justify(Align justify)
{
    _layout->editStyle().justify = justify;
    return this;
}

Box* Box::centered()
{
    return align(Align::Center)->justify(Align::Center);
}

// The radius shapes the border as well, and leaving it out makes the corners square again. An
// invalid colour takes the background away.
Box* Box::background(const QColor& color, int radius)
{
    _background = color;
    _radius = radius;
    update();
    return this;
}

Box* Box::border(const QColor& color)
{
    _border = color;
    update();
    return this;
}

Box* Box::named(const QString& name)
{
    setObjectName(name);
    return this;
}

Box* Box::hidden()
{
    hide();
    return this;
}

Box* Box::passThrough()
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    return this;
}

void Box::paintEvent(QPaintEvent*)
{
    if (!_background.isValid() && !_border.isValid())
        return;
    const double line = _border.isValid() ? dp(1) : 0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(_border.isValid() ? QPen(_border, line) : QPen(Qt::NoPen));
    painter.setBrush(_background.isValid() ? QBrush(_background) : QBrush());
    // A pen is centred on its path, so the rectangle shrinks by half the line: a line of 2 needs 1
    // on each side to stay wholly inside the widget.
    painter.drawRoundedRect(QRectF(rect()) - QMarginsF(line, line, line, line) / 2, _radius,
                            _radius);
}

Cell::Cell(QWidget* widget) : _widget(widget) {}

Cell Cell::change(const std::function<void(CellRules&)>& edit) const
{
    // A null widget makes the whole chain do nothing, and the null then reaches the box, which
    // skips it.
    if (!_widget)
        return *this;
    edit(Attachment<CellRules>::of(_widget));
    if (const QWidget* parent = _widget->parentWidget(); parent && parent->layout())
        parent->layout()->invalidate();
    return *this;
}

Cell Cell::grow(double weight) const
{
    return change([=](CellRules& rules) { rules.grow = weight; });
}

Cell Cell::shrink() const
{
    return change([](CellRules& rules) { rules.shrink = true; });
}

Cell Cell::width(int width) const
{
    return change([=](CellRules& rules) { rules.x.length = width; });
}

Cell Cell::height(int height) const
{
    return change([=](CellRules& rules) { rules.y.length = height; });
}

Cell Cell::size(int width, int height) const
{
    return this->width(width).height(height);
}

Cell Cell::widthPercent(double percent) const
{
    return change([=](CellRules& rules) { rules.x.percent = percent; });
}

Cell Cell::heightPercent(double percent) const
{
    return change([=](CellRules& rules) { rules.y.percent = percent; });
}

Cell Cell::maxWidth(int width) const
{
    return change([=](CellRules& rules) { rules.x.maximum = width; });
}

Cell Cell::maxHeight(int height) const
{
    return change([=](CellRules& rules) { rules.y.maximum = height; });
}

Cell Cell::alignX(Align align) const
{
    return change([=](CellRules& rules) { rules.x.align = align; });
}

Cell Cell::alignY(Align align) const
{
    return change([=](CellRules& rules) { rules.y.align = align; });
}

Cell Cell::align(Align x, Align y) const
{
    return alignX(x).alignY(y);
}

Cell Cell::keepRoom(bool keep) const
{
    return change([=](CellRules& rules) { rules.keepRoom = keep; });
}

Box* column(const Widgets& items)
{
    return new Box(Flow::Column, items);
}

Box* row(const Widgets& items)
{
    return new Box(Flow::Row, items);
}

Box* wrap(const Widgets& items)
{
    return new Box(Flow::Wrap, items);
}

Box* grid(int columns, const Widgets& items)
{
    return (new Box(Flow::Grid, items))->columns(columns);
}

Box* stack(const Widgets& items)
{
    return new Box(Flow::Stack, items);
}

Box* adaptive(const Widgets& items)
{
    Box* box = column(items);
    // The box gets its flow for the current orientation before it is returned. It is also the
    // owner of the connection, so the captured pointer is not used after its death.
    onOrientation(box, [box](bool portrait) { box->flow(portrait ? Flow::Column : Flow::Row); });
    return box;
}

Cell cell(QWidget* widget)
{
    return Cell(widget);
}

Cell grow(QWidget* widget, double weight)
{
    return cell(widget).grow(weight);
}

Cell centered(QWidget* widget)
{
    return cell(widget).align(Align::Center, Align::Center);
}

QWidget* stretch(double weight)
{
    return grow(space(0), weight);
}

QWidget* space(int length)
{
    // The length goes on both axes because the space does not know which way its box flows.
    // Touches pass through it, as it shows nothing.
    return cell(stack()->passThrough()).size(length, length);
}

QWidget* divider()
{
    Box* line = stack()->background(Theme::LINE);
    // The minimum is set both ways so that the line has its thickness in a row and in a column.
    // The cell's own Fill then stretches it even where the box aligns its items otherwise.
    line->setMinimumSize(dp(1), dp(1));
    return cell(line).align(Align::Fill, Align::Fill);
}

void fill(QWidget* host, QWidget* content)
{
    // A host that already has a `BoxLayout`, such as a `Box`, gets the content as one more item in
    // its own flow. A host with any other layout does not suit, since a QWidget holds only one.
    auto* layout = dynamic_cast<BoxLayout*>(host->layout());
    if (!layout)
        layout = new BoxLayout(host, Flow::Stack);
    layout->insert(layout->count(), content);
}

void onOrientation(QWidget* owner, std::function<void(bool)> arrange)
{
    // The first call has to come before `arrange` is moved into the connection. Without a current
    // stage it is the only call.
    arrange(Stage::isPortrait());
    if (Stage* stage = Stage::current())
        stage->orientationChanged.connect(owner, std::move(arrange));
}

void setShown(QWidget* widget, bool shown)
{
    // Clearing the flag makes Qt forget an earlier explicit hide, so the widget comes into sight
    // with its parent once it has one. Hiding opens no window and needs no such detour.
    if (shown && !widget->parentWidget())
        widget->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    else
        widget->setVisible(shown);
}

QWidget* portraitOnly(QWidget* widget)
{
    onOrientation(widget, [widget](bool portrait) { setShown(widget, portrait); });
    return widget;
}

QWidget* landscapeOnly(QWidget* widget)
{
    onOrientation(widget, [widget](bool portrait) { setShown(widget, !portrait); });
    return widget;
}

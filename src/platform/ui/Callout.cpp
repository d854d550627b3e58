/*
 * Places a pop-up beside its owner with an arrow between them, and ties such a pop-up to a button.
 * The placement tries the preferred side, then the others, and stores the arrow that paintBackdrop
 * draws later, so it has to run before the painting. The button opens its callout on activation,
 * and its choices close it again before they act.
 */
#include "platform/ui/Callout.h"

#include "platform/ui/Events.h"
#include "platform/ui/Theme.h"

#include <QPainter>

namespace {

using Side = Callout::Side;

int arrowLength()
{
    return dp(Theme::SPACE_S);
}

bool isVertical(Side side)
{
    return side == Callout::Below || side == Callout::Above;
}

QRect roomOn(Side side, QRect stage, const QRect& owner)
{
    // QRect::bottom() is the last row inside, hence the 1. An owner in rows 100 to 139 and an
    // arrow of 8 let the room start at 148. Near the stage's edge the room may come out negative,
    // and then nothing fits.
    if (side == Callout::Below)
        stage.setTop(owner.bottom() + 1 + arrowLength());
    else if (side == Callout::Above)
        stage.setBottom(owner.top() - 1 - arrowLength());
    else if (side == Callout::Right)
        stage.setLeft(owner.right() + 1 + arrowLength());
    else
        stage.setRight(owner.left() - 1 - arrowLength());
    return stage;
}

// Centred on the owner as far as the room allows, which also pulls it to the room's near edge.
QRect nearest(const QSize& size, const QRect& room, const QRect& owner)
{
    QRect place(QPoint(), size);
    place.moveCenter(owner.center());
    // The size must fit the room, because std::clamp needs ordered bounds. In a room from 8 to
    // 311, a callout 200 wide can start at 112 at most.
    place.moveTo(std::clamp(place.x(), room.left(), room.right() + 1 - size.width()),
                 std::clamp(place.y(), room.top(), room.bottom() + 1 - size.height()));
    return place;
}

QPolygon arrowBetween(Side side, const QRect& callout, const QRect& owner)
{
    const int length = arrowLength();
    const int inset = length + dp(Theme::RADIUS);
    const auto within = [inset](int value, int low, int high) {
        // Keeps the arrow's base off the rounded corners. With an inset of 12 and a callout from
        // 100 to 299, an owner centred at 105 gets its arrow at 112. In a callout too small for
        // both insets the low end wins, which std::clamp would not allow.
        return std::max(low + inset, std::min(value, high - inset));
    };
    if (isVertical(side)) {
        const int x = within(owner.center().x(), callout.left(), callout.right());
        const int y = side == Callout::Below ? callout.top() : callout.bottom() + 1;
        return {{x - length, y},
                {x, side == Callout::Below ? y - length : y + length},
                {x + length, y}};
    }
    const int y = within(owner.center().y(), callout.top(), callout.bottom());
    const int x = side == Callout::Right ? callout.left() : callout.right() + 1;
    return {
        {x, y - length}, {side == Callout::Right ? x - length : x + length, y}, {x, y + length}};
}

} // namespace

Callout::Callout()
{
    padding(dp(Theme::SPACE_S))->gap(0);
}

QRect Callout::placement(const QSize& stage, const QRect& owner)
{
    const int margin = dp(Theme::SPACE_XS);
    const QRect area = QRect(QPoint(), stage).adjusted(margin, margin, -margin, -margin);
    const QSize size = sizeWithin(area.size());
    for (const Side side : {_side, Below, Above, Right, Left}) {
        const QRect room = roomOn(side, area, owner);
        if (room.width() >= size.width() && room.height() >= size.height()) {
            const QRect place = nearest(size, room, owner);
            _arrow = arrowBetween(side, place, owner);
            return place;
        }
    }
    // No side has room, so the callout may cover its owner and an arrow would point nowhere. The
    // empty polygon draws nothing.
    _arrow.clear();
    return nearest(size, area, owner);
}

void Callout::paintBackdrop(QPainter& painter, const QRect& area)
{
    PopUp::paintBackdrop(painter, area);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::LINE);
    painter.drawPolygon(_arrow);
}

CalloutButton::CalloutButton(const QString& caption, Skin skin)
    : Button(caption, skin), _callout(new Callout)
{
    _callout->keepFor(this);
    setEventParent(_callout, this);
}

CalloutButton::CalloutButton(const Icon& icon, const QString& name, Skin skin)
    : CalloutButton(QString(), skin)
{
    setIcon(icon);
    setObjectName(name);
    setAccessibleName(name);
}

CalloutButton* CalloutButton::setDropDown(QWidget* content)
{
    _callout->add(content);
    return this;
}

Button* CalloutButton::addChoice(const QString& caption, std::function<void()> handler,
                                 const Icon& icon)
{
    auto* choice = new Button(caption, icon, Skins::choice);
    choice->clicked.connect(this, [this, handler = std::move(handler)] {
        // Closing comes first because the handler may destroy this button. The handler must not be
        // empty, or calling it throws.
        closeDropDown();
        handler();
    });
    _callout->add(choice);
    return choice;
}

void CalloutButton::activate()
{
    // Handlers of clicked run after the opening, and nothing follows them, since they may destroy
    // the button.
    openDropDown();
    Button::activate();
}

Look Skins::choice(const ControlState& state)
{
    Look look = flat(state);
    look.leftAligned = true;
    if (state.down || state.selected)
        look.fill = Theme::LINE;
    return look;
}

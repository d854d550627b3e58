/*
 * Merges what a screen and its navigator want on the bar into one list of seats, each naming a
 * control, its owner and the box it goes in. The list is built anew on each `present` and compared
 * with the current one, and only a difference moves widgets. The owners keep the controls
 * throughout; the bar borrows them and shelves them with their owner when the seats change.
 */
#include "platform/ui/ActionBar.h"

#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"

namespace {

// A type of its own, so that `present` can tell a back arrow from other icon buttons.
class BackButton : public IconButton {
public:
    BackButton() : IconButton(Icon{"arrow_back"}, "Back") {}
};

Button* withHandler(Button* button, Bar::Handler handler)
{
    return handler ? button->onClick(std::move(handler)) : button;
}

} // namespace

ActionBar::ActionBar()
    : _leading(wrap()->align(Align::Center)), _title(new Label({}, Label::Title, Overflow::Elide)),
      _titleArea(row({grow(_title)})->padding(dp(Theme::SPACE_S), 0)->gap(dp(Theme::SPACE_S))),
      _trailing(wrap()->align(Align::Center)->justify(Align::End))
{
    setObjectName("actionBar");
    _title->setObjectName("actionBarTitle");
    Box* line = row({_leading, grow(_titleArea).shrink(), _trailing})->align(Align::Center);
    line->padding(dp(Theme::SPACE_XS), 0)->setMinimumHeight(dp(Theme::BAR_HEIGHT));
    add({line, divider()})->background(Theme::SURFACE);
}

void ActionBar::present(BarOwner* screen, BarOwner* navigator)
{
    // An empty screen title falls back to the navigator's.
    _title->setText(screen && !screen->title().isEmpty() ? screen->title() : navigator->title());
    std::vector<Seat> seats;
    const auto seatAll = [&](BarOwner::Part part, Box* box) {
        // A part the screen has set to an empty list still counts as set, so the navigator's
        // controls stay away.
        BarOwner* owner = screen && screen->barPart(part) ? screen : navigator;
        for (const auto& control : owner->barPart(part).value_or(BarOwner::Controls())) {
            if (control)
                seats.push_back({control, owner, box});
        }
    };

    seatAll(BarOwner::Navigation, _leading);
    const bool startsWithBack =
        !seats.empty() && dynamic_cast<BackButton*>(seats.front().control.data());
    // A title that follows a row of buttons would read as one more of them.
    if (startsWithBack || (seats.size() > 1 && !title().isEmpty())) {
        // Back, home and menu leave the arrow leading and send the other two to the trailing edge.
        // Without an arrow, two buttons beside a title both go there, while a single one stays.
        for (size_t i = startsWithBack ? 1 : 0; i < seats.size(); ++i)
            seats[i].box = _trailing;
    }
    seatAll(BarOwner::Title, _titleArea);
    // Title controls would be the last seats at this point, so looking at the last one is enough.
    _title->setVisible(seats.empty() || seats.back().box != _titleArea);
    seatAll(BarOwner::Actions, _trailing);
    if (seats == _seats)
        return;

    // The old controls leave before the new ones are added, because a control may be in both lists
    // and shelving it afterwards would take it off the bar again.
    for (const Seat& seat : _seats) {
        if (seat.control && seat.owner)
            seat.owner->shelve(seat.control);
    }
    _seats = std::move(seats);
    for (const Seat& seat : _seats)
        seat.box->add(seat.control);
}

QString ActionBar::title() const
{
    return _title->text();
}

Widgets ActionBar::controls() const
{
    Widgets controls;
    for (const Seat& seat : _seats) {
        if (seat.control)
            controls.push_back(seat.control);
    }
    return controls;
}

Button* Bar::back(Handler onClick, const QString& caption)
{
    auto* button = new BackButton;
    if (!caption.isEmpty())
        button->setText(caption);
    return withHandler(button, std::move(onClick));
}

Button* Bar::home(Handler onClick)
{
    return icon(Icon{"home"}, "Home", std::move(onClick));
}

Button* Bar::icon(const Icon& icon, const QString& name, Handler onClick)
{
    return withHandler(new IconButton(icon, name), std::move(onClick));
}

Button* Bar::text(const QString& caption, Handler onClick)
{
    return withHandler((new Button(caption, Skins::flat))->setFontSize(Theme::TYPE_SMALL),
                       std::move(onClick));
}

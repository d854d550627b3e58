#include "platform/ui/ActionBar.h"

#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"

namespace {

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
    std::vector<Seat> seats;
    bool afterBack = false;
    bool hasTitleContent = false;
    for (const auto part : {BarOwner::Navigation, BarOwner::Title, BarOwner::Actions}) {
        BarOwner* owner = screen && screen->barPart(part) ? screen : navigator;
        for (const auto& control : owner->barPart(part).value_or(BarOwner::Controls())) {
            if (!control)
                continue;
            const bool leads = part == BarOwner::Navigation && !afterBack;
            seats.push_back({control, owner,
                             part == BarOwner::Title ? _titleArea
                             : leads                 ? _leading
                                                     : _trailing});
            afterBack |= seats.size() == 1 && dynamic_cast<BackButton*>(control.data());
            hasTitleContent |= part == BarOwner::Title;
        }
    }
    _title->setText(screen && !screen->title().isEmpty() ? screen->title() : navigator->title());
    _title->setVisible(!hasTitleContent);
    if (seats == _seats)
        return;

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

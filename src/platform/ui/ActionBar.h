// The bar above a navigator's screen, and the buttons that give every bar the same look. Screens
// and navigators fill it through `BarOwner`.
#pragma once

#include "platform/ui/BarOwner.h"
#include "platform/ui/Button.h"

class Label;

/// Shows the navigation controls, the title, then the actions. The title follows a `Bar::back`
/// button at once, and never a row of buttons: those join the actions at the trailing edge.
class ActionBar : public Box {
public:
    ActionBar();

    /// `screen` may be null.
    void present(BarOwner* screen, BarOwner* navigator);

    QString title() const;
    /// The controls on the bar, from the leading edge, hidden ones included.
    Widgets controls() const;

private:
    struct Seat {
        QPointer<QWidget> control;
        QPointer<BarOwner> owner;
        Box* box;
        bool operator==(const Seat&) const = default;
    };

    Box* _leading;
    Label* _title;
    Box* _titleArea;
    Box* _trailing;
    std::vector<Seat> _seats;
};

namespace Bar {

using Handler = std::function<void()>;

/// The back arrow, named "Back". A caption shows beside it.
Button* back(Handler onClick = {}, const QString& caption = {});
/// The house, named "Home".
Button* home(Handler onClick = {});
Button* icon(const Icon& icon, const QString& name, Handler onClick = {});
Button* text(const QString& caption, Handler onClick = {});

} // namespace Bar

// A pop-up that points at the control that opened it, and a button that carries one.
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/PopUp.h"

/// `open(control)` puts it beside the control. A touch outside closes it without commit.
class Callout : public PopUp {
public:
    enum Side { Below, Above, Left, Right };

    Callout();

    /// Where it goes if it fits there; otherwise it takes another side.
    void setSide(Side side) { _side = side; }

protected:
    QRect placement(const QSize& stage, const QRect& owner) override;
    bool needsBackdrop() const override { return true; }
    void paintBackdrop(QPainter& painter, const QRect& area) override;
    void onPressOutside() override { close(); }

private:
    Side _side = Below;
    QPolygon _arrow;
};

/// Opens its callout when tapped. The callout's content lives as long as the button.
class CalloutButton : public Button {
public:
    explicit CalloutButton(const QString& caption = {}, Skin skin = Skins::flat);
    /// Shows only the icon; `name` is its accessible name and object name.
    CalloutButton(const Icon& icon, const QString& name, Skin skin = Skins::flat);

    Callout* callout() const { return _callout; }
    /// Adds content to the callout.
    CalloutButton* setDropDown(QWidget* content);
    /// A row for the callout that runs `handler` when tapped, after closing the callout.
    Button* addChoice(const QString& caption, std::function<void()> handler, const Icon& icon = {});

    void openDropDown() { _callout->open(this); }
    void closeDropDown() { _callout->close(); }
    bool isDropDownOpen() const { return _callout->isOpen(); }

protected:
    void activate() override;

private:
    Callout* _callout;
};

namespace Skins {
/// A flat, left-aligned row of a callout.
Look choice(const ControlState& state);
} // namespace Skins

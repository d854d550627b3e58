/*
 * Paints a button in the pen's colour and opens a callout of colour swatches with Cancel, Clear
 * and OK. The picker holds a colour of its own: opening the callout copies the button's colour
 * into it, and accept() copies the picked one back and raises `change`. A tap on another swatch
 * accepts at once, by the same path as OK.
 */
#include "objects/tools/CPCalloutButton.h"

#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "services/graphic/Color.h"

#include <QPainter>

namespace {

constexpr int SWATCH_SIZE = 50;
constexpr int PRESSED_DIMMING = 70;

constexpr std::pair<QRgb, const char*> SWATCHES[] = {
    {Color::YELLOW, "Yellow"}, {Color::RED, "Red"}, {Color::GREEN, "Green"}, {Color::BLUE, "Blue"}};

QColor dimmed(QRgb color)
{
    // Each channel stops at 0: 200 becomes 130, and 50 becomes 0 instead of going negative.
    const auto dim = [](int channel) { return std::max(channel - PRESSED_DIMMING, 0); };
    return {dim(qRed(color)), dim(qGreen(color)), dim(qBlue(color))};
}

} // namespace

ColorButton::ColorButton(QRgb color, const QString& name) : _color(color)
{
    setObjectName(name);
    setAccessibleName(name);
}

void ColorButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintPanel(painter, rect(), dp(Theme::RADIUS), isDown() ? dimmed(_color) : QColor(_color));
    if (isSelected()) {
        const QColor ink = _color == Color::BLUE ? Theme::TEXT : Theme::BACKGROUND;
        Theme::drawGlyph(painter, centredIn(rect(), Icon{"check"}.size()), "check", ink);
    }
}

// Red is the colour at the start, but no swatch is marked until setSelectedColor() runs, which the
// owning button does on opening.
CPCalloutButtonView::CPCalloutButtonView() : Box(Flow::Row), _color(Color::RED)
{
    gap(dp(Theme::SPACE_S))->justify(Align::Fill);
    for (const auto& [color, name] : SWATCHES) {
        auto* swatch = _swatches.emplace_back(new ColorButton(color, name));
        swatch->onClick([this, swatch] {
            if (swatch->selectedColor() == _color)
                return;
            // Must come before the event, because its listener reads selectedColor() while
            // handling it.
            setSelectedColor(swatch->selectedColor());
            dispatchEvent(this, ViewEvent::COLOR_CHANGED, _color);
        });
        add(cell(swatch).size(dp(SWATCH_SIZE), dp(SWATCH_SIZE)));
    }
}

void CPCalloutButtonView::setSelectedColor(QRgb color)
{
    // A colour that is on no swatch is kept all the same and leaves all of them unmarked.
    _color = color;
    for (ColorButton* swatch : _swatches)
        swatch->setSelected(swatch->selectedColor() == color);
}

CPCalloutButton::CPCalloutButton()
    : CalloutButton(Icon(), "Pen color", Skins::button), _color(Color::RED),
      _picker(new CPCalloutButtonView)
{
    auto* cancel = (new Button("Cancel"))->onClick([this] { closeDropDown(); });
    auto* erase = (new Button("Clear"))->onClick([this] {
        clear();
        closeDropDown();
    });
    auto* ok = (new Button("OK", Skins::primary))->onClick([this] { accept(); });
    const int spacing = dp(Theme::SPACE_S);
    setDropDown(column({_picker, row({grow(cancel), grow(erase), grow(ok)})->gap(spacing)})
                    ->gap(spacing)
                    ->padding(spacing));

    // The button's colour may have been set from outside since the last opening, so the picker is
    // brought in line each time.
    callout()->opened.connect(this, [this] { _picker->setSelectedColor(_color); });
    addEventListener(_picker, ViewEvent::COLOR_CHANGED, this, [this] { accept(); });
}

// Does not raise `change`, so a caller can show a colour without having it reported back as the
// user's choice.
void CPCalloutButton::setSelectedColor(QRgb color)
{
    _color = color;
    update();
}

// Closes first, so that an unchanged colour closes the callout too. `change` is raised only for a
// different colour, and after selectedColor() already gives the new one.
void CPCalloutButton::accept()
{
    closeDropDown();
    if (_picker->selectedColor() == _color)
        return;
    setSelectedColor(_picker->selectedColor());
    change(_color);
}

void CPCalloutButton::paintEvent(QPaintEvent* event)
{
    // The base class paints first; the inset panel then covers its middle with the pen's colour,
    // darker while pressed.
    CalloutButton::paintEvent(event);
    const int inset = dp(Theme::SPACE_S);
    QPainter painter(this);
    paintPanel(painter, rect().adjusted(inset, inset, -inset, -inset), dp(Theme::SPACE_XS),
               darkened(_color, isDown() ? 70 : 10));
}

#include "platform/ui/Toggles.h"

ToggleButton* ToggleButton::onChange(std::function<void(bool)> handler)
{
    changed.connect(this, std::move(handler));
    return this;
}

void ToggleButton::activate()
{
    const QPointer<QWidget> alive(this);
    setSelected(!isSelected());
    changed(isSelected());
    if (alive)
        Button::activate();
}

CheckBox::CheckBox(const QString& caption, Skin skin) : ToggleButton(caption, skin) {}

ToggleSwitch::ToggleSwitch(const QString& caption) : ToggleButton(caption, Skins::toggleSwitch)
{
    setIconPlacement(IconRight);
}

RadioButton* RadioGroup::add(const QString& caption, const QString& value, Skin skin)
{
    auto* button = new RadioButton(this, caption, value, skin);
    button->setSelected(_value == value);
    _buttons.emplace_back(button);
    std::erase(_buttons, nullptr);
    return button;
}

void RadioGroup::onChange(std::function<void(const QString&)> handler)
{
    changed.connect(this, std::move(handler));
}

void RadioGroup::setSelectedValue(const std::optional<QString>& value)
{
    _value = value;
    for (RadioButton* button : buttons())
        button->setSelected(_value == button->value());
}

RadioButton* RadioGroup::selectedButton() const
{
    for (RadioButton* button : buttons()) {
        if (button->isSelected())
            return button;
    }
    return nullptr;
}

std::vector<RadioButton*> RadioGroup::buttons() const
{
    std::vector<RadioButton*> living;
    for (const auto& button : _buttons) {
        if (button)
            living.push_back(static_cast<RadioButton*>(button.data()));
    }
    return living;
}

void RadioGroup::setEnabled(bool enabled)
{
    for (RadioButton* button : buttons())
        button->setEnabled(enabled);
}

RadioButton::RadioButton(RadioGroup* group, const QString& caption, QString value, Skin skin)
    : Button(caption, skin), _group(group), _value(std::move(value))
{
}

void RadioButton::activate()
{
    const QPointer<QWidget> alive(this);
    if (_group && !isSelected()) {
        const QString chosen = _value;
        _group->setSelectedValue(chosen);
        _group->changed(chosen);
    }
    if (alive)
        Button::activate();
}

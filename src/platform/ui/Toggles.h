// Buttons that hold a choice. `changed` reports the user's changes only, never `setSelected`.
#pragma once

#include "platform/ui/Button.h"

#include <QPointer>

#include <optional>
#include <vector>

/// Flips between selected and not at every tap.
class ToggleButton : public Button {
public:
    using Button::Button;

    Signal<bool> changed;

    /// Runs `handler` at every change by the user for as long as the button lives.
    ToggleButton* onChange(std::function<void(bool)> handler);

protected:
    void activate() override;
};

class CheckBox : public ToggleButton {
public:
    explicit CheckBox(const QString& caption = {}, Skin skin = Skins::checkBox);
};

/// An on/off switch. Its caption stands at the left and the switch at the right edge.
class ToggleSwitch : public ToggleButton {
public:
    explicit ToggleSwitch(const QString& caption = {});
};

class RadioButton;

/// The one choice among its radio buttons. The group holds the value, so it can be set before the
/// buttons exist and outlasts them.
class RadioGroup : public QObject {
public:
    using QObject::QObject;

    Signal<QString> changed;

    /// Makes a button of this group; the layout that it is put into owns it.
    RadioButton* add(const QString& caption, const QString& value, Skin skin = Skins::radioButton);
    /// Runs `handler` at every change by the user for as long as the group lives.
    void onChange(std::function<void(const QString&)> handler);

    bool hasSelection() const { return _value.has_value(); }
    /// Empty while nothing is selected.
    QString selectedValue() const { return _value.value_or(QString()); }
    void setSelectedValue(const std::optional<QString>& value);
    RadioButton* selectedButton() const;
    std::vector<RadioButton*> buttons() const;
    void setEnabled(bool enabled);

private:
    std::vector<QPointer<QWidget>> _buttons;
    std::optional<QString> _value;
};

/// Made by `RadioGroup::add`.
class RadioButton : public Button {
public:
    const QString& value() const { return _value; }

protected:
    void activate() override;

private:
    friend class RadioGroup;
    RadioButton(RadioGroup* group, const QString& caption, QString value, Skin skin);

    QPointer<RadioGroup> _group;
    QString _value;
};

#pragma once

#include "objects/callouts/SelectListCallout.h"

/// A callout button with a list of choices. A tap on one closes the callout.
class ChoiceButton : public CalloutButton {
public:
    /// `name` is also the caption, unless the button shows its choice.
    explicit ChoiceButton(const QString& name, Skin skin = Skins::flat);
    /// Shows only the icon; `name` is its accessible name.
    ChoiceButton(const Icon& icon, const QString& name, Skin skin = Skins::flat);

    /// The value of the item that the user tapped.
    Signal<QString> chosen;

    /// Keeps the value, whether or not an item has it.
    void setChoices(std::vector<SelectListItem> choices);
    const QString& value() const { return _value; }
    /// Selects the first item with this value, or none.
    void setValue(const QString& value);
    /// Empty while no item is selected.
    QString selectedValue() const;
    /// From now on the caption is the selected item's.
    ChoiceButton* showChoice();

protected:
    virtual void choose(const QString& value);

private:
    void makeList();

    List<SelectListItem>* _list = nullptr;
    QString _value;
    bool _showsChoice = false;
};

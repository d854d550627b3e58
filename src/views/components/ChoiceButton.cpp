#include "views/components/ChoiceButton.h"

#include "platform/ui/Theme.h"

namespace {

constexpr int CALLOUT_WIDTH = 260;

} // namespace

ChoiceButton::ChoiceButton(const QString& name, Skin skin) : CalloutButton(name, skin)
{
    makeList();
}

ChoiceButton::ChoiceButton(const Icon& icon, const QString& name, Skin skin)
    : CalloutButton(icon, name, skin)
{
    makeList();
}

void ChoiceButton::makeList()
{
    _list = new List<SelectListItem>;
    _list->setItemRenderer<CalloutButtonListRenderer>();
    _list->itemTapped.connect(this, [this](const SelectListItem& item) { choose(item.value); });
    callout()->setPreferredSize(dp(CALLOUT_WIDTH));
    setDropDown(grow(_list));
}

void ChoiceButton::setChoices(std::vector<SelectListItem> choices)
{
    _list->setItems(std::move(choices));
    setValue(_value);
}

void ChoiceButton::setValue(const QString& value)
{
    _value = value;
    const auto& choices = _list->dataProvider();
    const auto hasValue = [&](const SelectListItem& item) { return item.value == value; };
    _list->setSelectedIndex(choices ? choices->indexWhere(hasValue) : -1);
    if (_showsChoice) {
        const SelectListItem item = _list->selectedItem().value_or(SelectListItem{value});
        setText(item.label.isEmpty() ? item.value : item.label);
    }
}

QString ChoiceButton::selectedValue() const
{
    return _list->selectedIndex() < 0 ? QString() : _value;
}

ChoiceButton* ChoiceButton::showChoice()
{
    _showsChoice = true;
    setValue(_value);
    return this;
}

void ChoiceButton::choose(const QString& value)
{
    setValue(value);
    closeDropDown();
    chosen(value);
}

/*
 * Keeps the fields of a form in one column and checks or unmarks them together. The tabbed form
 * uses the same fields but shows one at a time, with showTab() as the single place that sets the
 * visible field, the buttons and the position text.
 */
#include "objects/registerform/RegisterForm.h"

#include "objects/registerform/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"

RegisterForm::RegisterForm() : _viewGroup(column()->gap(dp(Theme::SPACE_S)))
{
    add(_viewGroup)->gap(dp(Theme::SPACE_M));
}

void RegisterForm::setItemsList(const RegisterFormItems& items)
{
    // The box and `_fields` refer to the same widgets, so they are emptied and refilled together,
    // in the order of the items.
    _viewGroup->clear();
    _fields.clear();
    for (const RegisterFormItemPtr& item : items)
        _viewGroup->add(_fields.emplace_back(AbstractField::create(item)));
}

bool RegisterForm::checkOnErrors()
{
    // Stopping at the first error would leave the later fields unmarked and their items without
    // the entered values.
    std::ranges::for_each(_fields, &AbstractField::checkOnErrors);
    return firstFieldInError() != nullptr;
}

void RegisterForm::resetErrorsCheckOut()
{
    std::ranges::for_each(_fields, &AbstractField::resetErrorsCheckOut);
}

AbstractField* RegisterForm::firstFieldInError() const
{
    const auto found = std::ranges::find_if(_fields, &AbstractField::error);
    return found == _fields.end() ? nullptr : *found;
}

TabbedRegisterForm::TabbedRegisterForm()
    : _prevBut((new Button("Previous"))->onClick([this] { showTab(_selectedTab - 1); })),
      _nextBut((new Button("Next"))->onClick([this] { showTab(_selectedTab + 1); })),
      _position((new Label({}, Label::Muted))->centred())
{
    add(row({grow(_prevBut), grow(_position), grow(_nextBut)}));
    showTab(0);
}

void TabbedRegisterForm::setItemsList(const RegisterFormItems& items)
{
    // The new fields must exist first, since showTab() counts them.
    RegisterForm::setItemsList(items);
    showTab(0);
}

void TabbedRegisterForm::showTab(int tab)
{
    const int count = int(_fields.size());
    // With three fields, tab 5 becomes 2 and tab -1 becomes 0. With none, the inner max turns the
    // upper bound from -1 into 0, as std::clamp needs a range that is not reversed.
    _selectedTab = std::clamp(tab, 0, std::max(count - 1, 0));
    _viewGroup->showOnly(count > 0 ? _fields[_selectedTab] : nullptr);
    _prevBut->setEnabled(_selectedTab > 0);
    _nextBut->setEnabled(_selectedTab < count - 1);
    _position->setText(count > 0 ? QString("%1 of %2").arg(_selectedTab + 1).arg(count)
                                 : QString());
}

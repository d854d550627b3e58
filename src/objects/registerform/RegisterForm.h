// The two arrangements of the sign-up form's fields.
#pragma once

#include "platform/ui/Layout.h"
#include "records/forms/RegisterFormItemInfo.h"

class AbstractField;
class Button;
class Label;

/// All fields in one column.
class RegisterForm : public Box {
public:
    RegisterForm();

    /// Builds every field anew.
    virtual void setItemsList(const RegisterFormItems& items);
    /// Checks every field, shown or not; true when one is in error.
    bool checkOnErrors();
    void resetErrorsCheckOut();
    /// Null when no field is in error.
    AbstractField* firstFieldInError() const;

protected:
    Box* _viewGroup;
    std::vector<AbstractField*> _fields;
};

/// One field at a time, between a previous and a next button.
class TabbedRegisterForm : public RegisterForm {
public:
    TabbedRegisterForm();

    void setItemsList(const RegisterFormItems& items) override;
    int selectedTab() const { return _selectedTab; }

private:
    void showTab(int tab);

    Button* _prevBut;
    Button* _nextBut;
    Label* _position;
    int _selectedTab = 0;
};

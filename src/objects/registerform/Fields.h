// The fields of the sign-up form. Each writes into the item that the model sends.
#pragma once

#include "platform/ui/Layout.h"
#include "records/forms/RegisterFormItemInfo.h"

class Label;
class SelectBox;
class TextInput;

/// A caption, the inputs, a description and an error text, on a panel that is red while in error.
class AbstractField : public Box {
public:
    /// Throws std::invalid_argument for an item of an unknown type.
    static AbstractField* create(const RegisterFormItemPtr& item);

    bool error() const { return _isError; }
    /// Checks a required field, stores the value in the item, and gives error().
    bool checkOnErrors();
    /// Unmarks the field, but not its item.
    void resetErrorsCheckOut() { showError(false, {}); }
    virtual QString value() const = 0;

protected:
    explicit AbstractField(RegisterFormItemPtr item);

    /// Names the input after the item and puts it under the caption.
    void addInput(QWidget* input, const QString& secondCaption = {});
    /// Why a required field cannot be sent as it is; empty when it can.
    virtual QString complaint() const;
    void paintEvent(QPaintEvent* event) override;

    const RegisterFormItemPtr _item;

private:
    void showError(bool isError, const QString& text);

    Box* _inputs;
    Label* _errorsLabel;
    bool _isError = false;
};

class TextField : public AbstractField {
public:
    explicit TextField(RegisterFormItemPtr item);
    QString value() const override;

private:
    TextInput* _input;
};

/// A password and its repetition. It always starts empty.
class Password : public AbstractField {
public:
    explicit Password(RegisterFormItemPtr item);
    QString value() const override;

private:
    QString complaint() const override;

    TextInput* _input;
    TextInput* _repetition;
};

/// It always starts with nothing chosen.
class Select : public AbstractField {
public:
    explicit Select(RegisterFormItemPtr item);
    QString value() const override;

private:
    QString complaint() const override;

    SelectBox* _selectBox;
};

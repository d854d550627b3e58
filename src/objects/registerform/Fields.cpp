/*
 * Builds the fields of a form from its items and writes what the user enters back into them.
 * create() picks the class by the item's type, the base constructor lays out the caption, inputs,
 * description and error text, and the subclass then adds its own inputs through addInput(). A
 * check asks complaint() for a reason, stores the reason and the value in the shared item, and
 * then shows the result.
 */
#include "objects/registerform/Fields.h"

#include "objects/registerform/SelectBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Theme.h"
#include "skins/RegisterArt.h"

#include <QPainter>

namespace {

constexpr char EMPTY[] = "This field cann't be empty";

Label* wrapped(const QString& text, Label::Style style)
{
    auto* label = new Label(text, style, Overflow::Wrap);
    setShown(label, !text.isEmpty());
    return label;
}

// Keeps the order of the options, because Select::value() uses the index chosen among these titles
// to look up the option.
QStringList titlesOf(const RegisterFormItemInfo& item)
{
    QStringList titles;
    for (const Option& option : item.options)
        titles << option.title;
    return titles;
}

} // namespace

AbstractField* AbstractField::create(const RegisterFormItemPtr& item)
{
    if (item->type == RegisterFormItemType::TEXT_FIELD)
        return new TextField(item);
    if (item->type == RegisterFormItemType::PASSWORD_CONFIRM)
        return new Password(item);
    if (item->type == RegisterFormItemType::SELECT)
        return new Select(item);
    throw std::invalid_argument("Type of RegisterFormItem " + item->type.toStdString() +
                                " is not found");
}

AbstractField::AbstractField(RegisterFormItemPtr item)
    : _item(std::move(item)), _inputs(column()->gap(dp(Theme::SPACE_S))),
      _errorsLabel(wrapped({}, Label::Error))
{
    const bool required = _item->required == FieldType::REQUIRED;
    // A required item labelled "City" is captioned "City *".
    add({wrapped(_item->label + (required ? " *" : ""), Label::Small), _inputs,
         wrapped(_item->description, Label::Caption), _errorsLabel});
    gap(dp(Theme::SPACE_S))->padding(dp(Theme::SPACE_M));
    // An error that the item already carries is shown at once, before any check.
    showError(_item->error, _item->errorString);
}

// For an item named "pass" the first input is called "pass" and the one with a second caption
// "passRepeated". The accessible name is never left to the star-marked caption: it is the second
// caption, else the plain label, else the item's name.
void AbstractField::addInput(QWidget* input, const QString& secondCaption)
{
    const bool isFirst = secondCaption.isEmpty();
    input->setObjectName(isFirst ? _item->name : _item->name + "Repeated");
    input->setAccessibleName(!isFirst                 ? secondCaption
                             : _item->label.isEmpty() ? _item->name
                                                      : _item->label);
    _inputs->add({isFirst ? nullptr : wrapped(secondCaption, Label::Small), input});
}

bool AbstractField::checkOnErrors()
{
    // An optional field passes, or the server's complaint about it would block the form for good.
    _item->errorString = _item->required == FieldType::REQUIRED ? complaint() : QString();
    // The text alone decides: a complaint() that returns an empty string means that the field
    // passes.
    _item->error = !_item->errorString.isEmpty();
    // The value is stored even when the check fails. For Password and Select this is the only
    // place that stores it, so the item is out of date until a check has run.
    _item->value = value();
    showError(_item->error, _item->errorString);
    return _isError;
}

QString AbstractField::complaint() const
{
    return value().isEmpty() ? EMPTY : "";
}

// Changes the widget only; the item's error is written by checkOnErrors(). The repaint is needed
// because paintEvent() picks the panel by `_isError`.
void AbstractField::showError(bool isError, const QString& text)
{
    _isError = isError;
    _errorsLabel->setText(text)->setVisible(!text.isEmpty());
    update();
}

void AbstractField::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    (_isError ? RedPanel : whitePanel).paint(painter, rect());
}

TextField::TextField(RegisterFormItemPtr item)
    : AbstractField(std::move(item)), _input(new TextInput)
{
    // Set before the change handler is attached, so filling the input does not write back into the
    // item.
    _input->setText(_item->value);
    addInput(_input->onChange([this](const QString& text) { _item->value = text; }));
}

QString TextField::value() const
{
    return _input->text();
}

Password::Password(RegisterFormItemPtr item)
    : AbstractField(std::move(item)), _input((new TextInput)->setPassword()),
      _repetition((new TextInput)->setPassword())
{
    addInput(_input);
    addInput(_repetition, "Repeat the password");
}

QString Password::value() const
{
    return _input->text();
}

// The mismatch is looked at only once the first input has text: "abc" with an empty repetition
// gives the mismatch text, while an empty first input gives the base class's text whatever the
// repetition holds.
QString Password::complaint() const
{
    if (!value().isEmpty() && value() != _repetition->text())
        return "Sorry, that password didn't match up. Try entering your password again.";
    return AbstractField::complaint();
}

// The parameter has been moved into the base by the time the select box is built, so the titles
// are read from `_item`.
Select::Select(RegisterFormItemPtr item)
    : AbstractField(std::move(item)), _selectBox(new SelectBox(titlesOf(*_item)))
{
    addInput(_selectBox);
}

QString Select::value() const
{
    const int index = _selectBox->selectedIndex();
    return index < 0 ? QString() : _item->options.at(index).value;
}

// Goes by the index and not by value(), so a chosen option whose value is an empty string still
// counts as a choice.
QString Select::complaint() const
{
    return _selectBox->selectedIndex() < 0 ? EMPTY : "";
}

/*
 * Reads the form of a sign-up and the answer to its submission. The result of a submission is
 * split over three functions, each looking at its own element, so a caller has to ask them in turn
 * to learn what happened.
 */
#include "services/parsers/forms/RegisterParsers.h"

namespace {

RegisterFormItemPtr itemOf(const Xml& input)
{
    using namespace RegisterFormItemType;
    const QString type = input.child("type").text();
    // The null makes parse skip the input. The type must match exactly, while the name element
    // only has to exist.
    if (!input.child("name") || (type != TEXT_FIELD && type != SELECT && type != PASSWORD_CONFIRM))
        return nullptr;

    auto item = std::make_shared<RegisterFormItemInfo>();
    item->type = type;
    item->name = input.child("name").text();
    item->label = input.child("label").text();
    item->description = input.child("description").text();
    item->required = input.child("required").text();
    // Read for each type alike; an input without options simply gets an empty list.
    for (const Xml& option : input.child("options").children("option"))
        item->options.push_back({option.attribute("value"), option.attribute("title")});
    return item;
}

std::optional<QString> messageOf(const Xml& element)
{
    const QString message = element.attribute("message");
    return message.isEmpty() ? std::nullopt : std::optional(message);
}

} // namespace

RegisterFormItems RegisterInformationParser::parse(const Xml& answer)
{
    // The inputs of all forms end up in one list, in document order.
    RegisterFormItems items;
    for (const Xml& form : answer.children("form")) {
        for (const Xml& input : form.children("input")) {
            if (auto item = itemOf(input))
                items.push_back(std::move(item));
        }
    }
    return items;
}

std::optional<QString> RegisterSubmitInformationRarser::getRegisterError(const Xml& answer)
{
    return messageOf(answer.child("regist_error"));
}

std::optional<QString> RegisterSubmitInformationRarser::getRegisterSuccess(const Xml& answer)
{
    return messageOf(answer.child("regist_success"));
}

std::optional<std::vector<FormError>>
RegisterSubmitInformationRarser::getFormErrorsList(const Xml& answer)
{
    // One `form_errors` element is enough for a result, even without errors in it. Several are
    // joined: lists of one and two errors give three.
    if (!answer.child("form_errors"))
        return std::nullopt;
    std::vector<FormError> errors;
    for (const Xml& list : answer.children("form_errors")) {
        for (const Xml& error : list.children("error"))
            errors.push_back(
                {error.child("element_name").text(), error.child("error_string").text()});
    }
    return errors;
}

/*
 * Builds a tree of components from the form's XML and runs validation, reset and data collection
 * down through it. The wrapper holds the pages, each page builds its fields through
 * getWFComponentClass, and a field set among them builds its own children the same way. Values
 * live in the leaf components, and collecting flattens them into one object keyed by component id.
 */
#include "services/webforms/WebForm.h"

#include "platform/base/Clock.h"

#include <QJsonArray>

namespace {

// Gives every component class the same function signature, so that getWFComponentClass can return
// a plain function pointer.
template <class Component>
WebFormComponentPtr make(const Xml& item)
{
    return std::make_shared<Component>(item);
}

std::vector<WFComponentOptionVO> optionsOf(const Xml& select)
{
    // The iterator pair below constructs one option object from each XML element.
    const std::vector<Xml> options = select.child("options").children("option");
    return {options.begin(), options.end()};
}

std::vector<WebFormComponentPtr> componentsOf(const Xml& fieldSet)
{
    std::vector<WebFormComponentPtr> components;
    for (const Xml& item : fieldSet.child("children").children("form_item")) {
        // Items of an unknown type give a null creator and are skipped, so the rest of the form
        // still loads.
        if (const auto create = WebFormVOService::getWFComponentClass(item))
            components.push_back(create(item));
    }
    return components;
}

std::vector<std::shared_ptr<WFFieldSetVO>> pagesOf(const Xml& form)
{
    std::vector<std::shared_ptr<WFFieldSetVO>> pages;
    // Only field sets become pages; a field placed directly at the top of the form is left out.
    for (const Xml& item : form.children("form_item")) {
        if (item.attribute("type") == WebFormComponentType::FIELD_SET)
            pages.push_back(std::make_shared<WFFieldSetVO>(item));
    }
    return pages;
}

/// A later component replaces an earlier one of the same id.
WebFormData collect(const auto& components)
{
    // No components means no data at all, which differs from fields without values: those still
    // contribute their ids with null.
    if (components.empty())
        return std::nullopt;
    QJsonObject all;
    for (const auto& component : components) {
        // A nested field set without fields counts as an empty object. Its entries otherwise land
        // beside those of its siblings, so ids have to be unique across the whole form, not just
        // within a page.
        const QJsonObject data = component->collectData().value_or(QJsonObject());
        for (auto entry = data.begin(); entry != data.end(); ++entry)
            all[entry.key()] = entry.value();
    }
    return all;
}

// Searches depth first in document order and returns the first match.
WebFormAbstractComponent* findIn(const auto& components, const QString& name, const QString& value)
{
    for (const auto& component : components) {
        if (auto* found = component->findComponentByAttribute(name, value))
            return found;
    }
    return nullptr;
}

} // namespace

WebFormAbstractComponent::WebFormAbstractComponent(const Xml& item)
    : XMLAbstractWrapper(item), cid(item.attribute("cid")), type(item.attribute("type")),
      label(item.attribute("label")), fieldKey(item.attribute("field_key"))
{
}

WebFormAbstractComponent* WebFormAbstractComponent::findComponentByAttribute(const QString& name,
                                                                             const QString& value)
{
    return element().attribute(name) == value ? this : nullptr;
}

WebFormComponentBase::WebFormComponentBase(const Xml& item)
    : WebFormAbstractComponent(item), mandatory(item.attribute("mandatory") == "1")
{
}

WebFormData WFStringVO::collectData() const
{
    // An unset value is written as null instead of being left out, so a field with cid "a" gives
    // {"a": null}.
    return QJsonObject{{cid, value ? QJsonValue(*value) : QJsonValue()}};
}

bool WFStringVO::isFilledIn()
{
    // An optional field passes whatever it holds. A mandatory one needs at least one character,
    // and a space counts.
    return !mandatory || (value && !value->isEmpty());
}

WFDateVO::WFDateVO(const Xml& item) : WFStringVO(item)
{
    // Virtual dispatch does not reach a derived class during construction, and the qualified call
    // makes plain which version runs.
    WFDateVO::reset();
}

void WFDateVO::reset()
{
    WFStringVO::reset();
    value = Clock::today().toString(Qt::ISODate);
}

WFComponentOptionVO::WFComponentOptionVO(const Xml& option)
    : XMLAbstractWrapper(option), label(option.attribute("label")), value(option.attribute("value"))
{
}

WFSelectVO::WFSelectVO(const Xml& item)
    : WebFormComponentBase(item), multiple(item.attribute("multiple") == "1"),
      options(optionsOf(item))
{
}

WebFormData WFSelectVO::collectData() const
{
    // The choices are sent as an array even when there is just one, for instance {"a": ["x"]}.
    return QJsonObject{
        {cid, values ? QJsonValue(QJsonArray::fromStringList(*values)) : QJsonValue()}};
}

bool WFSelectVO::isFilledIn()
{
    // An empty list of choices is treated like none.
    return !mandatory || (values && !values->isEmpty());
}

WFFieldSetVO::WFFieldSetVO(const Xml& item)
    : WebFormAbstractComponent(item), page(item.attribute("page")), children(componentsOf(item))
{
}

void WFFieldSetVO::reset()
{
    // The call through the member pointer is virtual, so a date field returns to today while a
    // text field becomes unset.
    std::ranges::for_each(children, &WebFormAbstractComponent::reset);
}

WebFormData WFFieldSetVO::collectData() const
{
    return collect(children);
}

WebFormAbstractComponent* WFFieldSetVO::findComponentByAttribute(const QString& name,
                                                                 const QString& value)
{
    // The field set tests itself before its children, so it hides a match inside it.
    auto* self = WebFormAbstractComponent::findComponentByAttribute(name, value);
    return self ? self : findIn(children, name, value);
}

bool WFFieldSetVO::isFilledIn()
{
    // Calls validate instead of isFilledIn, so that each child visited also stores its own
    // verdict.
    return std::ranges::all_of(children, &WebFormAbstractComponent::validate);
}

template <class Component>
Component* WFWrapperVO::special(const QString& fieldKey) const
{
    // The first component with the key decides: if it is of another kind, the cast gives null and
    // no further search follows.
    return dynamic_cast<Component*>(findWFWrapperComponentByAttribute("field_key", fieldKey));
}

// The pages have to be built before the special fields, because `special` searches them. The
// pointers do not own their components; the pages keep those alive as long as the form exists.
WFWrapperVO::WFWrapperVO(const Xml& form)
    : XMLAbstractWrapper(form), children(pagesOf(form)),
      orderingPhysician(special<WFStringVO>("ordering_physician")),
      patientFirstName(special<WFStringVO>("patient_first_name")),
      patientLastName(special<WFStringVO>("patient_last_name")),
      cdsRecommendation(special<WFStringVO>("cds_recommendation")),
      generalInformation(special<WFFieldSetVO>("general_information"))
{
    if (generalInformation) {
        generalInformation->annotation =
            QString("Before proceeding, please provide the requested information below.");
    }
}

bool WFWrapperVO::validate()
{
    _firstInvalidChildIndex = ALL_CHILDREN_ARE_VALID;
    for (int index = 0; index < int(children.size()); ++index) {
        // validate stands before the && so that it runs for every page, even after one has failed.
        // With pages valid, invalid, invalid the index becomes 1 and stays there.
        if (!children[index]->validate() && _firstInvalidChildIndex == ALL_CHILDREN_ARE_VALID)
            _firstInvalidChildIndex = index;
    }
    return _firstInvalidChildIndex == ALL_CHILDREN_ARE_VALID;
}

void WFWrapperVO::reset()
{
    std::ranges::for_each(children, &WFFieldSetVO::reset);
}

WebFormData WFWrapperVO::collectData() const
{
    return collect(children);
}

WebFormAbstractComponent* WFWrapperVO::findWFWrapperComponentByAttribute(const QString& name,
                                                                         const QString& value) const
{
    return findIn(children, name, value);
}

WebFormVOService::ComponentClass WebFormVOService::getWFComponentClass(const Xml& item)
{
    using namespace WebFormComponentType;
    // One-line and multi-line texts share a class, since they differ in type but not in how their
    // value is kept.
    const QString type = item.attribute("type");
    if (type == TEXT_FIELD || type == TEXT_AREA)
        return make<WFStringVO>;
    if (type == DATE)
        return make<WFDateVO>;
    if (type == SELECT)
        return make<WFSelectVO>;
    return type == FIELD_SET ? &make<WFFieldSetVO> : nullptr;
}

/*
 * Keeps the patient's name and the recommendation apart from the form, so they can be set before a
 * form arrives and still reach it. The setters update both the stored text and the current form,
 * and fillSpecialFields writes them again into a new or reset form.
 */
#include "core/model/forms/OrderExamDataProxy.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/signin/UserDataProxy.h"
#include "core/notifications/OrderExamNotification.h"
#include "services/webforms/WebForm.h"

namespace {

// Does nothing without a form or where the form lacks the field. An empty text is written too,
// replacing the old value.
void write(const WFWrapperPtr& form, WFStringVO* const WFWrapperVO::*field,
           const OrderExamDataProxy::Text& text)
{
    if (form && (*form).*field)
        ((*form).*field)->value = text;
}

} // namespace

void OrderExamDataProxy::setFormWrapper(const WFWrapperPtr& wrapper)
{
    if (std::exchange(_wrapper, wrapper) == wrapper)
        return;
    // Filled before the notification, so listeners receive a form that already holds the known
    // values.
    fillSpecialFields();
    sendNotification(OrderExamNotification::OE_FORM_WRAPPER_CHANGED, wrapper);
    setSelectedFormIndex(0);
}

void OrderExamDataProxy::resetFormWrapper()
{
    if (!_wrapper)
        return;
    _wrapper->reset();
    fillSpecialFields();
    // Returns to the first page, so 3 becomes 0, while -1 stays no page.
    setSelectedFormIndex(std::min(_selectedIndex, 0));
}

void OrderExamDataProxy::setSelectedFormIndex(int index)
{
    // With three pages, 5 becomes 2 and -4 becomes -1. Without a form both bounds are -1.
    index = std::clamp(index, -1, pageCount() - 1);
    if (std::exchange(_selectedIndex, index) != index)
        sendNotification(OrderExamNotification::OE_FORM_SELECTED_INDEX_CHANGED, index);
}

WFFieldSetVO* OrderExamDataProxy::getFormItemAt(int index) const
{
    return index >= 0 && index < pageCount() ? _wrapper->children[index].get() : nullptr;
}

void OrderExamDataProxy::setPatientName(const Text& lastName, const Text& firstName)
{
    write(_wrapper, &WFWrapperVO::patientFirstName, _patientFirstName = firstName);
    write(_wrapper, &WFWrapperVO::patientLastName, _patientLastName = lastName);
}

void OrderExamDataProxy::setCDSRecommendation(const Text& recommendation)
{
    write(_wrapper, &WFWrapperVO::cdsRecommendation, _recommendation = recommendation);
}

void OrderExamDataProxy::endSession()
{
    // Emptied while the form is still held, so the texts are cleared in it as well.
    setPatientName();
    setCDSRecommendation(std::nullopt);
    setFormWrapper(nullptr);
}

int OrderExamDataProxy::pageCount() const
{
    return _wrapper ? int(_wrapper->children.size()) : 0;
}

void OrderExamDataProxy::fillSpecialFields() const
{
    write(_wrapper, &WFWrapperVO::orderingPhysician, app().getUserDataProxy()->userFullName());
    write(_wrapper, &WFWrapperVO::patientFirstName, _patientFirstName);
    write(_wrapper, &WFWrapperVO::patientLastName, _patientLastName);
    write(_wrapper, &WFWrapperVO::cdsRecommendation, _recommendation);
}

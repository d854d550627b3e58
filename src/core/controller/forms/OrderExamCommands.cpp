/*
 * Loads, submits and resets the order form, and repeats or ends the steps of decision support. The
 * form wrapper is held by OrderExamDataProxy, while OrderExamProxy loads and submits. Submitting
 * takes two stages: SubmitOEFormCommand validates the form and sends its data as JSON in a
 * notification, and SubmitOEFormAsJSONCommand hands such text to OrderExamProxy.
 */
#include "core/controller/forms/OrderExamCommands.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/forms/DSProxy.h"
#include "core/model/forms/OrderExamDataProxy.h"
#include "core/model/forms/OrderExamProxy.h"
#include "core/notifications/InfoNotification.h"
#include "core/notifications/OrderExamNotification.h"
#include "services/webforms/WebForm.h"

#include <QJsonDocument>

using namespace OrderExamNotification;

namespace {

OrderExamDataProxy& formData()
{
    // Dereferenced unchecked, so the commands using it must run after ModelPrepCommandPhase2 has
    // registered the model.
    return *app().retrieveProxy<OrderExamDataProxy>();
}

} // namespace

void LoadOEFormCommand::execute()
{
    app().getOrderExamProxy()->loadOrderExam();
}

void UpdateFormWrapperFromSourceCommand::execute(const Xml& form)
{
    // A null form stores a null wrapper, which the submit and reset commands take as no form being
    // loaded.
    formData().setFormWrapper(form ? std::make_shared<WFWrapperVO>(form) : nullptr);
}

void ChangeFormSelectedIndexCommand::execute(int index)
{
    formData().setSelectedFormIndex(index);
}

void SubmitOEFormCommand::execute(const WFWrapperPtr& given)
{
    const WFWrapperPtr form = given ? given : formData().formWrapper();
    if (!form)
        return;
    // An invalid form ends here: the user gets the warning, the page index moves to the first
    // invalid child, and nothing is submitted.
    if (!form->validate()) {
        sendNotification(InfoNotification::SHOW_INFO,
                         {"Warning!", "Patient general information missing."},
                         InfoNotificationType::WARNING);
        sendNotification(CHANGE_FORM_SELECTED_INDEX, form->firstInvalidChildIndex());
        return;
    }
    const WebFormData data = form->collectData();
    // A form without data is still submitted, as the JSON text null.
    sendNotification(SUBMIT_OE_FORM_AS_JSON,
                     data ? QJsonDocument(*data).toJson(QJsonDocument::Compact) : "null");
}

void SubmitOEFormAsJSONCommand::execute(const QString& json)
{
    app().getOrderExamProxy()->submitOrderExamAsJSON(json);
}

void ResetOEWrapperCommand::execute()
{
    // Without a form the submit status is left as it is too.
    if (!formData().formWrapper())
        return;
    formData().resetFormWrapper();
    app().getOrderExamProxy()->resetSubmitStatus();
}

void RepeatLastOEOperationCommand::execute()
{
    OrderExamProxy* service = app().getOrderExamProxy();
    // The JSON of the last submission is not at hand here, so an empty text goes with the flag set
    // to true. Any other last operation leads to a fresh load.
    if (service->lastOperation() == OrderExamOperationType::SUBMIT_DATA)
        service->submitOrderExamAsJSON({}, true);
    else
        sendNotification(LOAD_OE_FORM);
}

void CloseOESessionCommand::execute()
{
    sendNotification(RESET_OE_FORM_WRAPPER);
    // This and the next line run even when no form is loaded, the case in which
    // ResetOEWrapperCommand returns early.
    formData().setPatientName();
    formData().setCDSRecommendation("");
}

void RepeatLastDSOperationCommand::execute()
{
    DSProxy* support = app().getDSProxy();
    if (!support)
        return;
    // Each step is asked for again with the choice made before it: body areas by modality,
    // procedures by body area, indications by procedure. A step that matches none of the names
    // does nothing.
    const DSObject chosen = support->dsObject();
    const QString step = support->lastOperation();
    if (step == DSOperationType::DSN_MODALITY)
        support->getDSNAndModalities(chosen.age, chosen.sex);
    else if (step == DSOperationType::BODY_AREA)
        support->getBodyAreas(chosen.modalityId);
    else if (step == DSOperationType::PROCEDURE)
        support->getProcedures(chosen.bodyAreaId);
    else if (step == DSOperationType::INDICATIONS)
        support->getIndicationsList(chosen.procedureId);
    else if (step == DSOperationType::SCORE)
        support->getScore();
}

void CloseCDSSessionCommand::execute()
{
    if (DSProxy* support = app().getDSProxy())
        support->clear();
    // Outside the check, so the session entry goes even in an edition without DSProxy.
    app().tempProxy()->removeProperty(TempDataKey::CDS_SESSION);
}

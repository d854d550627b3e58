#include "core/model/forms/DSProxy.h"
#include "core/model/forms/OrderExamDataProxy.h"
#include "core/model/forms/OrderExamProxy.h"
#include "core/notifications/DSNotification.h"
#include "core/notifications/InfoNotification.h"
#include "core/notifications/OrderExamNotification.h"
#include "services/webforms/WebForm.h"
#include "support/Journey.h"
#include "support/Values.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace OrderExamNotification;
using standin::Fault;

namespace {

// Waits for the running operation, then joins its name, status and description into one text. If
// nothing is running it returns the previous result unchanged, which lets a test show that a
// refused action never started.
template <class Model>
QString outcome(const Model* model)
{
    waitUntil([&] { return model->status() != Status::LOADING; });
    return QStringList{model->lastOperation(), model->status(), model->statusDescription()}.join(
        '|');
}

class Ordering : public Journey {
protected:
    Ordering()
    {
        start(TABLET, AppId::TANIX);
        signIn();
    }

    static QString order() { return outcome(app().getOrderExamProxy()); }
    static QString step() { return outcome(app().getDSProxy()); }
    static OrderExamDataProxy& data() { return *app().retrieveProxy<OrderExamDataProxy>(); }
    static QJsonObject values() { return present(data().formWrapper()->collectData()); }

    // Loads the form and waits for it. The form items and values used by the other helpers exist
    // only after that.
    void loadForm()
    {
        send(LOAD_OE_FORM);
        ASSERT_EQ(order(), "loadOEData|complete|complete");
    }

    static void chooseUrgency()
    {
        // Urgency sits on the second page, index 1, and is set directly in the form, as no widgets
        // are shown here. The cast to a reference throws if the component is not a select.
        auto* urgency = data().getFormItemAt(1)->findComponentByAttribute("cid", "urgency");
        dynamic_cast<WFSelectVO&>(*urgency).values = QStringList{"urgent"};
    }
};

} // namespace

TEST(WebForm, ValidatesPageByPageAndCollectsOneFlatObject)
{
    WFWrapperVO form(xml(R"(<form>
        <form_item cid="loose" type="textfield" field_key="ordering_physician"/>
        <form_item type="fieldset"><children>
            <form_item cid="a" type="textfield" mandatory="true"/>
            <form_item cid="odd" type="slider" mandatory="1"/>
        </children></form_item>
        <form_item type="fieldset"><children>
            <form_item type="fieldset" field_key="general_information"><children>
                <form_item cid="a" type="textarea" mandatory="1" field_key="patient_last_name"/>
            </children></form_item>
            <form_item cid="s" type="select" mandatory="1" field_key="patient_first_name"/>
        </children></form_item></form>)"));
    // Neither key is taken up: the loose field lies outside a fieldset, and the first name is
    // attached to a select.
    EXPECT_FALSE(form.orderingPhysician || form.patientFirstName);
    EXPECT_TRUE(form.generalInformation->annotation);
    // The loose field is no page, so children[1] is the second fieldset.
    auto& select = dynamic_cast<WFSelectVO&>(*form.children[1]->children[1]);

    EXPECT_FALSE(form.validate());
    // The first page passes although its text field is empty: mandatory counts when it is 1, not
    // when it is true, and the slider is not a known type. The second page stops at the empty last
    // name, so the select after it has not been judged yet and still reads as valid.
    EXPECT_EQ(form.firstInvalidChildIndex(), 1);
    EXPECT_TRUE(select.isValid);
    // A single space is enough to satisfy a mandatory text field.
    form.patientLastName->value = QString(" ");
    select.values = QStringList();
    EXPECT_FALSE(form.validate());
    EXPECT_FALSE(select.isValid);
    select.values = QStringList{"x"};
    EXPECT_TRUE(form.validate());
    // Both fields called a share one entry, and the value from the later page is the one kept.
    // Neither the slider nor the loose field appears.
    EXPECT_EQ(QJsonDocument(present(form.collectData())).toJson(QJsonDocument::Compact),
              R"({"a":" ","s":["x"]})");
    // A form without pages yields no object at all, rather than an empty one.
    EXPECT_FALSE(WFWrapperVO(Xml::create("form")).collectData());
}

TEST_F(Ordering, SubmitsOnlyACompleteFormAndRepeatsAfterAFailure)
{
    QString warning;
    const Subscription listening =
        app().listen(InfoNotification::SHOW_INFO,
                     [&](const InfoNotificationData& info) { warning = info.text; });
    // The apostrophe, ampersand, plus and accented letter all have to survive the encoding of the
    // request, where & and + have meanings of their own. The name is set before the form exists
    // and filled in on loading.
    data().setPatientName("O'Neil & Sons", "Zoë+");
    loadForm();
    send(SUBMIT_OE_FORM);
    EXPECT_EQ(warning, "Patient general information missing.");
    // The refused submission turns to the page with the missing urgency, and the last operation is
    // still the loading.
    EXPECT_EQ(data().selectedFormIndex(), 1);
    EXPECT_EQ(order(), "loadOEData|complete|complete");

    chooseUrgency();
    server.next("form/submit", Fault::reset());
    send(SUBMIT_OE_FORM);
    EXPECT_EQ(order(), "submitData|error|Error");
    // Sends the same order again after the dropped connection, without touching the form.
    send(REPEAT_LAST_OE_OPERATION);
    EXPECT_EQ(order(), "submitData|complete|Your order has been received.");
    // Compared as a whole object, so an extra or missing entry fails too. Advice is null because
    // no recommendation was set.
    const QJsonObject expected{
        {"last", "O'Neil & Sons"},         {"first", "Zoë+"},
        {"physician", "Grey, Helen"},      {"date", Clock::today().toString("yyyy-MM-dd")},
        {"urgency", QJsonArray{"urgent"}}, {"advice", QJsonValue()}};
    EXPECT_EQ(QJsonDocument::fromJson(server.last("form/submit")["submitted"].toUtf8()).object(),
              expected);

    send(CLOSE_OE_SESSION);
    EXPECT_EQ(order(), "loadOEData|complete|Complete");
    EXPECT_EQ(data().selectedFormIndex(), 0);
    EXPECT_TRUE(values()["last"].isNull() && values()["urgency"].isNull());
    // toString falls back to its argument when the value is not a string, so this tells an empty
    // text from null: advice is emptied, while the name and urgency become null.
    EXPECT_EQ(values()["advice"].toString("null"), "");
    EXPECT_EQ(values()["physician"].toString(), "Grey, Helen");
}

TEST_F(Ordering, SaysWhyTheFormDidNotLoad)
{
    // Gives the repeat an operation to run, and a loaded form that has to vanish when the new
    // answer is bad.
    loadForm();
    const std::pair<QByteArray, QString> answers[] = {
        {"", "Content error."},
        {"<r><auth_error error='No'/><form/></r>", "No"},
        {"<r>", "well-formed"}};
    for (const auto& [answer, text] : answers) {
        server.next("exam/form", Fault::answer(answer));
        send(REPEAT_LAST_OE_OPERATION);
        EXPECT_TRUE(order().startsWith("loadOEData|error|") && order().contains(text)) << order();
        EXPECT_EQ(data().selectedFormItem(), nullptr);
    }
}

TEST_F(Ordering, LeavesTheNextUserNothingOfThePatient)
{
    loadForm();
    data().setPatientName("Alvarez", "Maria");
    data().setCDSRecommendation("CT chest");
    chooseUrgency();
    send(SUBMIT_OE_FORM);
    // Called only to wait, so that the order has gone through before the sign-out.
    order();
    signOut();
    signIn("okafor");
    loadForm();
    // The patient's name and the recommendation were set on the data proxy, not only in the form,
    // so loading a fresh form for the next user must not fill them in again.
    EXPECT_TRUE(values()["last"].isNull() && values()["first"].isNull() &&
                values()["advice"].isNull());
    app().getOrderExamProxy()->submitOrderExamAsJSON({}, true);
    order();
    EXPECT_EQ(server.last("form/submit")["submitted"], "");
}

TEST_F(Ordering, FiveStepsEndInScoredExams)
{
    DSProxy& support = *app().getDSProxy();
    support.getDSNAndModalities(45, "F");
    // Ignored because the first step is still loading: the result below is that of the modality
    // step. For the same reason each later step is waited for before the next one starts.
    support.getBodyAreas("ignored while the first step runs");
    EXPECT_EQ(step(), "dsnModality|complete|Complete");
    EXPECT_EQ(server.last("ndsc").path, "/apps/endpoints/ndsc/dsn-modality//45/F");
    // Each step passes on an id from the list that the previous step brought.
    support.getBodyAreas(present(support.modalityList()).at(0).id);
    step();
    support.getProcedures(present(support.bodyAreaList()).at(1).id);
    step();
    EXPECT_EQ(server.last("ndsc").path, "/apps/endpoints/ndsc/procedures//7310/1/21");
    support.getIndicationsList(present(support.procedureList()).at(0).id);
    step();
    support.getScore();
    // With nothing ticked the step ends in an error of its own, with no fault queued on the
    // server.
    EXPECT_EQ(step(), "score|error|There are not selected elements");

    ASSERT_EQ(present(support.indicationList()).size(), 2U);
    // Ticks the first group of both sources; their ids end up joined in one list, 7,8,12.
    for (const auto& [source, items] : present(support.indicationList())) {
        for (const auto& indication : items.at(0).list)
            indication->selected = true;
    }
    server.next("score", Fault::reset());
    support.getScore();
    EXPECT_EQ(step(), "score|error|Server is inaccessible. Please try again.");
    // The ticked indications survive the failure, so the repeat sends them again.
    send(DSNotification::REPEAT_LAST_OPERATION);
    EXPECT_EQ(step(), "score|complete|Complete");
    EXPECT_EQ(server.last("score")["ind"], "7,8,12");
    EXPECT_EQ(present(support.requestedExamList()).at(0).cptCode, "71250");
    EXPECT_EQ(present(support.alternateExamList()).at(0).score, 6.5);

    server.next("body-areas",
                Fault::answer("<r><auth_error error='a'/><request_error message='b'/></r>"));
    support.getBodyAreas("2");
    // When both errors are present, the message of the request error is the one shown.
    EXPECT_EQ(step(), "bodyArea|error|b");
    // Going back to the body areas drops what was built on the earlier choice, the procedures and
    // the scored exams, but keeps the modalities that come before it.
    EXPECT_TRUE(support.modalityList() && !support.procedureList() && !support.requestedExamList());
    send(CLOSE_CDS_SESSION);
    EXPECT_EQ(step(), "none|none|");

    // This app has no decision support, so the two notifications must pass without effect. The
    // reference taken above belongs to the app started before and must not be used from here on.
    start(TABLET, AppId::VELTO);
    send(DSNotification::REPEAT_LAST_OPERATION);
    send(CLOSE_CDS_SESSION);
    EXPECT_FALSE(app().getDSProxy());
}

// The order form, decision support and sign-up.
#include "Router.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace standin {
namespace {

// The three common attributes go in front of the extra ones. The children are finished XML and are
// nested as they are.
QString formItem(const QString& cid, const QString& type, const QString& label,
                 Attributes more = {}, const QString& children = {})
{
    more.insert(more.begin(), {{"cid", cid}, {"type", type}, {"label", label}});
    return element("form_item", more, children);
}

// A page is itself a form item, a fieldset whose cid doubles as its page number. Its items need
// the extra children element around them.
QString page(const QString& cid, const QString& label, const QString& key, const QString& items)
{
    return formItem(cid, "fieldset", label, {{"page", cid}, {"field_key", key}},
                    element("children", {}, items));
}

Reply orderForm(Call&)
{
    // Makes a mandatory field with a field key. The date and the urgency below are mandatory
    // without a key, and the recommendation has a key but may stay blank.
    const auto keyed = [](const QString& key) {
        return Attributes{{"mandatory", "1"}, {"field_key", key}};
    };
    const QString urgencies = element("option", {{"label", "Routine"}, {"value", "routine"}}) +
                              element("option", {{"label", "Urgent"}, {"value", "urgent"}});
    const QString patient =
        formItem("last", "textfield", "Last name", keyed("patient_last_name")) +
        formItem("first", "textfield", "First name", keyed("patient_first_name"));
    const QString exam =
        formItem("physician", "textfield", "Physician", keyed("ordering_physician")) +
        formItem("date", "date", "Wanted on", {{"mandatory", "1"}}) +
        formItem("urgency", "select", "Urgency", {{"mandatory", "1"}},
                 element("options", {}, urgencies)) +
        formItem("advice", "textarea", "Recommendation", {{"field_key", "cds_recommendation"}});
    return Reply::xml(element("form", {},
                              page("1", "Patient", "general_information", patient) +
                                  page("2", "Exam", "", exam)));
}

// The order arrives as a JSON object keyed by the cids of orderForm, so "last" must match the cid
// given there. Text that is no JSON yields an empty object and ends in the same refusal as a blank
// name.
Reply submitOrder(Call& call)
{
    const QJsonObject order = QJsonDocument::fromJson(call.request["submitted"].toUtf8()).object();
    if (order["last"].toString().isEmpty())
        return Reply::requestError("The order names no patient.");
    return Reply::xml(element("request_success", {{"message", "Your order has been received."}}));
}

/// Each entry is an id, a blank and a name.
QString choices(const QString& list, const QString& item, const QStringList& entries)
{
    // Only the first blank separates: "300 Without contrast" gives the id 300 and the name
    // "Without contrast".
    QString children;
    for (const QString& entry : entries)
        children +=
            element(item, {{"id", entry.section(' ', 0, 0)}, {"name", entry.section(' ', 1)}});
    return element(list, {}, children);
}

/// A step whose path holds a second slash and then `count` selections.
void addStep(Router& router, const QString& name, int count, const QString& answer)
{
    // The handler runs long after this function has returned, so it captures copies. The
    // selections are counted but not looked at: any of the right number gets the same fixed
    // answer.
    router.get("ndsc/" + name + "//*", [=](Call& call) {
        // Empty parts are skipped, so doubled or trailing slashes do not count: "20//7/" holds two
        // selections.
        const bool complete = call.tail.split('/', Qt::SkipEmptyParts).size() == count;
        return complete ? Reply::xml(answer) : Reply::requestError("A selection is missing.");
    });
}

QString indication(const QString& id, const QString& name, const QString& predicate,
                   const QString& source)
{
    return element("indication", {{"id", id},
                                  {"name", name},
                                  {"scenario_predicate", predicate},
                                  {"scenario_source", source}});
}

QString exam(const QString& id, const QString& name, const QString& score, const QString& code)
{
    return element("exam",
                   {{"exam_id", id}, {"exam_name", name}, {"score", score}, {"cpt_code", code}});
}

// The answers of the four steps are built once, at registration. The count given to each step must
// match the number of selections that the client puts in its path.
void addDecisionSupport(Router& router)
{
    // This answer is two elements side by side, the dsn value and the list of modalities.
    addStep(router, "dsn-modality", 2,
            element("dsn", {{"value", "7310"}}) +
                choices("modalities", "modality", {"1 CT", "2 MR"}));
    addStep(router, "body-areas", 2, choices("body_areas", "body_area", {"20 Head", "21 Chest"}));
    addStep(router, "procedures", 3,
            choices("procedures", "procedure", {"300 Without contrast", "301 With contrast"}));
    // The ids are out of order and one source is spelled in capitals, so a client that sorts by id
    // or groups by source gets both cases.
    addStep(router, "indications-by-proc", 2,
            element("indications", {},
                    indication("7", "Cough", "Symptoms", "Clinical") +
                        indication("12", "Nodule", "Follow-up", "Imaging") +
                        indication("8", "Chest pain", "Symptoms", "CLINICAL")));
    router
        .get("ndsc/score",
             [](Call&) {
                 return Reply::xml(
                     element("score", {},
                             element("requested_exam", {}, exam("300", "CT chest", "8", "71250")) +
                                 element("alternate_exams", {},
                                         exam("410", "Chest radiograph", "6.5", "71046"))));
             })
        .needs({"dsn", "proc", "mod", "ba", "ind"});
}

// Unlike formItem, this form describes a field by child elements, not attributes. Whatever is in
// more is finished XML and lands inside the input, after the common leaves.
QString input(const QString& type, const QString& name, const QString& label, bool required,
              const QString& more = {})
{
    return element("input", {},
                   leaf("type", type) + leaf("name", name) + leaf("label", label) +
                       leaf("required", required ? "1" : "0") + more);
}

// The field names are those that signUp reads and that its route lists as needed, so a name
// changed here must change there too.
Reply signUpForm(Call&)
{
    const QString roles = element("option", {{"value", "rad"}, {"title", "Radiologist"}}) +
                          element("option", {{"value", "ref"}, {"title", "Referring physician"}});
    return Reply::xml(
        element("form", {},
                input("textfield", "name", "User name", true,
                      leaf("description", "The name that you sign in with.")) +
                    input("textfield", "mail", "E-mail", false) +
                    input("password_confirm", "pass", "Password", true) +
                    input("select", "role", "Role", true, element("options", {}, roles))));
}

// Complaints are gathered before answering, so a taken name and a bad address are reported
// together. They go out as an ordinary XML answer with one entry per field, not as a request
// error.
Reply signUp(Call& call)
{
    const auto complaint = [](const QString& name, const QString& text) {
        return element("error", {}, leaf("element_name", name) + leaf("error_string", text));
    };
    const QString name = call.request["name"];
    const QString mail = call.request["mail"];
    QString errors;
    if (call.world.accountNamed(name))
        errors += complaint("name", "This name is taken.");
    // The form marks the address as optional, so a blank one passes; "anna" is refused for want of
    // an @.
    if (!mail.isEmpty() && !mail.contains('@'))
        errors += complaint("mail", "This is no e-mail address.");
    if (!errors.isEmpty())
        return Reply::xml(element("form_errors", {}, errors));

    // Taken from the number of accounts before the new one is added: with three accounts the id is
    // 103. The ids stay distinct only as long as accounts are never removed.
    const QString id = QString::number(100 + call.world.accounts.size());
    call.world.accounts.push_back({id, name, call.request["pass"], {}, name});
    return Reply::xml(element("regist_success", {{"message", "Your account has been created."}}));
}

} // namespace

// The two sign-up routes are marked open, since someone who signs up has no account yet; their
// handlers never touch call.account.
void addFormEndpoints(Router& router)
{
    router.get("exam/form", orderForm);
    router.post("exam/form/submit", submitOrder).needs({"submitted"});
    addDecisionSupport(router);
    router.get("register-form", signUpForm).open();
    router.get("register-submit", signUp).open().needs({"name", "mail", "pass", "role"});
}

} // namespace standin

/*
 * Takes a user's choices through five dependent server queries, from age and sex to a score. Each
 * step passes begin, which refuses while a request runs and empties outdated results, then stores
 * the choice and gives request a callback that keeps the parsed answer. Progress is announced
 * through setStatus, after the results are in place. The steps must run in order, since later
 * queries send the DSN and choices gathered by earlier ones.
 */
#include "core/model/forms/DSProxy.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/core/AccessesModelProxy.h"
#include "core/notifications/DSNotification.h"
#include "services/net/NetServiceRespondVerifier.h"
#include "services/parsers/forms/OrderExamParsers.h"

namespace {

// Indexed by Step, so the order here must match that of the enum.
constexpr Word OPERATIONS[] = {DSOperationType::DSN_MODALITY, DSOperationType::BODY_AREA,
                               DSOperationType::PROCEDURE, DSOperationType::INDICATIONS,
                               DSOperationType::SCORE};

const AccessesModelProxy& addresses()
{
    return *app().getAccessesProxy();
}

} // namespace

void DSProxy::getDSNAndModalities(int age, const QString& sex)
{
    if (!begin(Modalities))
        return;
    // Stored only once begin has agreed, so an ignored call can't change the choices that belong
    // to the running request.
    _selections.age = age;
    _selections.sex = sex;
    request(addresses().cdsDSNAndModalityListAddress(), {QString::number(age), sex},
            DSNModalityParser::getErrors, [this](const Xml& answer) {
                _dsn = DSNModalityParser::getDSN(answer);
                _modalities = DSNModalityParser::getModalities(answer);
            });
}

void DSProxy::getBodyAreas(const QString& modalityId)
{
    if (!begin(BodyAreas))
        return;
    _selections.modalityId = modalityId;
    request(addresses().cdsBodyAreaListAddress(), {_dsn, modalityId}, BodyAreaListParser::getErrors,
            [this](const Xml& answer) { _bodyAreas = BodyAreaListParser::parse(answer); });
}

void DSProxy::getProcedures(const QString& bodyAreaId)
{
    if (!begin(Procedures))
        return;
    _selections.bodyAreaId = bodyAreaId;
    request(addresses().cdsProcedureListAddress(), {_dsn, _selections.modalityId, bodyAreaId},
            ProcedureListParser::getErrors,
            [this](const Xml& answer) { _procedures = ProcedureListParser::parse(answer); });
}

void DSProxy::getIndicationsList(const QString& procedureId)
{
    if (!begin(Indications))
        return;
    _selections.procedureId = procedureId;
    request(addresses().cdsIndicationListAddress(), {_dsn, procedureId},
            IndicationListParser::getErrors,
            [this](const Xml& answer) { _indications = IndicationListParser::parse(answer); });
}

void DSProxy::getScore()
{
    const QString indicationIds = selectedIndicationIds();
    // While a request runs this branch is skipped and begin turns the call away, so the error
    // can't overwrite the status of that request.
    if (indicationIds.isEmpty() && status() != Status::LOADING) {
        setStatus(DSOperationType::SCORE, {Status::ERROR, "There are not selected elements"});
        return;
    }
    if (!begin(Score))
        return;
    // The score takes named variables instead of path parts, so its address is used as it stands.
    _loader.registerVariable("dsn", _dsn);
    _loader.registerVariable("proc", _selections.procedureId);
    _loader.registerVariable("mod", _selections.modalityId);
    _loader.registerVariable("ba", _selections.bodyAreaId);
    _loader.registerVariable("ind", indicationIds);
    request(addresses().cdsScoreAddress(), {}, ScoreParser::getErrors, [this](const Xml& answer) {
        _requestedExams = ScoreParser::getRequestedExams(answer);
        _alternateExams = ScoreParser::getAlternateExams(answer);
    });
}

void DSProxy::clear()
{
    _loader.close();
    _selections = {};
    dropResultsFrom(Modalities);
    setStatus(DSOperationType::NONE, {});
}

// The LOADING set here is what locks out further steps until a handler or clear sets another
// status.
bool DSProxy::begin(Step step)
{
    if (status() == Status::LOADING)
        return false;
    dropResultsFrom(step);
    setStatus(OPERATIONS[step], {Status::LOADING, "Loading"});
    return true;
}

void DSProxy::dropResultsFrom(Step step)
{
    // The cases fall through on purpose: entering at Procedures empties the procedures, the
    // indications and both exam lists, but keeps the DSN, modalities and body areas. The choices
    // in _selections are left alone.
    switch (step) {
    case Modalities:
        _dsn.clear();
        _modalities.reset();
        [[fallthrough]];
    case BodyAreas:
        _bodyAreas.reset();
        [[fallthrough]];
    case Procedures:
        _procedures.reset();
        [[fallthrough]];
    case Indications:
        _indications.reset();
        [[fallthrough]];
    case Score:
        _requestedExams.reset();
        _alternateExams.reset();
    }
}

void DSProxy::request(const QString& address, const QStringList& pathParts,
                      std::optional<QString> (*getErrors)(const Xml&),
                      std::function<void(const Xml&)> accept)
{
    // The handlers can rely on _lastOperation to name this request, because begin lets no other
    // step change it meanwhile.
    _loader.setHandlers(
        [this, getErrors, accept](const QString& text) {
            const XmlAnswer answer(text, getErrors);
            if (answer.failed()) {
                setStatus(_lastOperation, {Status::ERROR, answer.error});
                return;
            }
            // Results go in before COMPLETE is announced, so a listener that reads them on that
            // notification finds them.
            accept(answer.root);
            setStatus(_lastOperation, {Status::COMPLETE, "Complete"});
        },
        [this](const QString&) {
            setStatus(_lastOperation, {Status::ERROR, "Server is inaccessible. Please try again."});
        });
    // The list addresses end in a slash already; the server expects both.
    _loader.load((QStringList(address) + pathParts).join('/'));
}

QString DSProxy::selectedIndicationIds() const
{
    QStringList ids;
    for (const auto& [source, items] : _indications.value_or(DSIndications())) {
        for (const DSIndicationListItem& item : items)
            ids << item.getSelectedItemIds();
    }
    // Two empty entries would join to "," and pass the emptiness test in getScore. With them
    // removed, "a", "", "b" gives "a,b".
    ids.removeAll(QString());
    return ids.join(',');
}

void DSProxy::setStatus(QString operation, const Status& status)
{
    _lastOperation = operation;
    _status = status;
    sendNotification(DSNotification::STATUS_CHANGED, status.status, operation);
}

#include "core/controller/search/SearchCommands.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/search/CMoveProxy.h"
#include "core/model/search/QRProxy.h"
#include "core/model/search/StudiesMoveStatusProxy.h"
#include "records/search/FoundStudyInfo.h"

namespace {

template <class Operation, class... Arguments>
void onModel(const QString& name, Operation operation, const Arguments&... arguments)
{
    if (auto* model = app().retrieveProxy<IQRProxy>(name.isEmpty() ? QRProxy::NAME : name))
        (model->*operation)(arguments...);
}

void enqueue(ICMoveProxy& queue, const CMoveInstruction& move)
{
    if (move.cMoveType == CMoveType::UID)
        queue.moveStudiesByUID(move.studyList, move.cFindCache);
    else if (move.cMoveType == CMoveType::ACC_PID)
        queue.moveStudiesByAccPID(move.studyList);
    else
        throw std::invalid_argument("Unknown c-move type value = " + move.cMoveType.toStdString());
}

} // namespace

void SaveQRetrieveDataCommand::execute(const QRetrievePtr& query, const QString& model)
{
    onModel(model, &IQRProxy::setQRetrieveData, query);
}

void DoQueryRetrieveCommand::execute(const QRetrievePtr&, const QString& model)
{
    onModel(model, &IQRProxy::submitQuery);
}

void SelectQRGroupCommand::execute(int index, const QString& model)
{
    onModel(model, &IQRProxy::setSelectedGroupIndex, index);
}

void ReloadQRGroupListCommand::execute(const QString& model)
{
    onModel(model, &IQRProxy::getGroupList);
}

void ReloadQRServersListCommand::execute(const QString& model)
{
    onModel(model, &IQRProxy::getServersList);
}

void GetPageCommand::execute(int page, const QString& model)
{
    onModel(model, &IQRProxy::getPage, page);
}

void MoveStudiesCommand::execute(const StudiesToMove& studies, const QString& model)
{
    if (model == CMoveProxy::NAME)
        enqueue(*app().getCMoveProxy(), std::get<CMoveInstruction>(studies));
    else if (const auto* uids = std::get_if<QStringList>(&studies))
        onModel(model, &IQRProxy::moveSpecifiedStudies, *uids);
    else if (const auto* rows = std::get_if<std::vector<FoundStudyPtr>>(&studies))
        onModel(model, &IQRProxy::moveSpecifiedStudies, StudyList(rows->begin(), rows->end()));
    else
        onModel(model, &IQRProxy::moveStudies);
}

void RepeatRequestInQRProxyCommand::execute(const QString& model)
{
    onModel(model, &IQRProxy::repeatLastRequest);
}

void StopQROperationsCommand::execute(const QString& model)
{
    onModel(model, &IQRProxy::stopAllRequests);
}

void CheckMoveStatusForStudyCommand::execute(const QString& nodeId)
{
    app().getStudyMoveStatusProxy()->checkMoveStatus(nodeId);
}

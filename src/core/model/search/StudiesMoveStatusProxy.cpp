/*
 * Polls the server about study moves and reports each check as UPDATING_MOVE_STATUS, once when it
 * starts and again when it ends. A timer tick walks the map of studies, and each study's loader
 * brings its reply to onAnswer(), which decides whether the study stays in the map. The address is
 * read once, in the constructor, so the accesses model has to exist before this one.
 */
#include "core/model/search/StudiesMoveStatusProxy.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/core/AccessesModelProxy.h"
#include "core/notifications/DataNotification.h"
#include "services/net/NetServiceRespondVerifier.h"
#include "services/parsers/search/SearchParsers.h"

using DataNotification::UPDATING_MOVE_STATUS;

StudiesMoveStatusProxy::StudiesMoveStatusProxy()
    : Proxy(NAME), _address(app().getAccessesProxy()->qrStatusReportAddress())
{
}

void StudiesMoveStatusProxy::addStudyForMonitoring(const QString& nodeId)
{
    // True only for a new study, so a repeated call neither replaces a loader nor restarts the
    // timer.
    if (_loaders.try_emplace(nodeId).second && !_polling.isRunning())
        _polling.startRepeating(CHECKING_DELAY, [this] { checkAll(); });
}

void StudiesMoveStatusProxy::removeStudyFromMonitoring(const QString& nodeId)
{
    _loaders.erase(nodeId);
    if (_loaders.empty())
        _polling.stop();
}

void StudiesMoveStatusProxy::checkAll()
{
    QStringList monitored;
    for (const auto& [nodeId, loader] : _loaders)
        monitored << nodeId;
    // Walks a copy of the keys, because erasing a study on the way could invalidate an iterator
    // into the map. The lookup guards against a study removed meanwhile, whose entry
    // checkMoveStatus() would create again.
    for (const QString& nodeId : monitored) {
        if (_loaders.contains(nodeId))
            checkMoveStatus(nodeId);
    }
}

void StudiesMoveStatusProxy::checkMoveStatus(const QString& nodeId)
{
    SimpleDataLoader& loader = _loaders[nodeId];
    if (loader.isLoading())
        return;
    loader.setHandlers(
        [this, nodeId](const QString& answer) { onAnswer(nodeId, answer); },
        [nodeId](const QString&) { sendNotification(UPDATING_MOVE_STATUS, {nodeId}); });
    loader.registerVariable("nid", nodeId);
    loader.load(_address);
    sendNotification(UPDATING_MOVE_STATUS, {nodeId, true});
}

void StudiesMoveStatusProxy::onAnswer(const QString& nodeId, const QString& text)
{
    const XmlAnswer answer(text, StatusReportParser::getErrors);
    // A failed answer leaves the loader in the map, so a monitored study is asked about again at a
    // later tick.
    if (answer.failed())
        return sendNotification(UPDATING_MOVE_STATUS, {.studyId = nodeId, .message = answer.error});
    const StatusReportInfo report = StatusReportParser::parse(answer.root);
    // An empty status ends the monitoring just as success does; with any other status it goes on.
    if (report.status.isEmpty() || report.status == Status::SUCCESS)
        removeStudyFromMonitoring(nodeId);
    sendNotification(UPDATING_MOVE_STATUS,
                     {nodeId, false, report.status, report.message, report.transferredObjects});
}

/*
 * Runs the base archive search with 500 items per page, takes moves only through
 * moveSpecifiedStudies(), and announces the UIDs of each move that completes.
 */
#include "core/model/reports/RPProxy.h"

#include "core/model/core/AccessesModelProxy.h"
#include "core/notifications/DataNotification.h"

RPProxy::RPProxy()
    : QRProxyBase(NAME, {.cFindURL = accessesProxy()->cFindRequestAddress(),
                         .cFindCache = QRPInitOptions::CFIND_CACHE_TYPE_DEFAULT,
                         .itemsPerPage = 500,
                         .cFindDataParser = StudiesListParser::parseToSI})
{
}

bool RPProxy::hasSearchFor(const QString& patientId) const
{
    const QString state = studiesListState();
    // A failed or interrupted search gives false even for the same patient.
    return qRetrieveData()->patientId == patientId &&
           (state == QRProxyState::REQUEST || state == QRProxyState::COMPLETE);
}

// Only the search screens tell a time-out from other failures.
QString RPProxy::studiesListError() const
{
    const QString text = QRProxyBase::studiesListError();
    return text == Http::TIME_OUT_TEXT ? INACCESSIBLE : text;
}

void RPProxy::moveStudies()
{
    throw std::logic_error(
        "Method moveStudies is not supported anymore. Use moveSpecifiedStudies instead of it");
}

void RPProxy::endSession()
{
    resetProxy();
    resetMoveData();
}

void RPProxy::onMoveComplete(const QString& answer)
{
    // Taken before the base handler, whose notification may lead a listener to start another move
    // and so replace lastUIDs().
    const QStringList uids = getUIDsFromString(lastUIDs());
    QRProxyBase::onMoveComplete(answer);
    // The base handler sets an error state when the answer itself reports a failure; then no UIDs
    // are announced.
    if (moveState() == QRProxyState::COMPLETE)
        sendNotification(DataNotification::LOAD_STUDIES_AFTER_RETRIEVING, uids, proxyName());
}

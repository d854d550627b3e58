/*
 * Supplies the search screens' options, and in the second class makes a tick stand for a study on
 * one server: selectionKey() joins UID and server, the base keeps the key, and requestMove()
 * splits it again and posts all studies in one request.
 */
#include "core/model/search/QRProxy.h"

#include "core/model/core/AccessesModelProxy.h"
#include "records/search/FoundStudyInfo.h"
#include "services/parsers/search/MoveRequests.h"

QRPInitOptions QRProxy::qrProxyOptions()
{
    return {accessesProxy()->cFindRequestAddress(), QRPInitOptions::CFIND_CACHE_TYPE_DEFAULT};
}

void QRProxy2::findAlreadyMovedStudies(const StudyList& studies)
{
    for (const StudyPtr& study : studies) {
        if (const StudyPtr known = findInLibrary(*study)) {
            study->nodeID = known->nodeID;
            study->wasMoved = known->wasMoved;
            study->content = known->content;
        }
    }
}

QString QRProxy2::selectionKey(const StudyInfo& study) const
{
    return study.studyInstanceUid + '|' + study.serverID;
}

StudyPtr QRProxy2::decodeFoundStudyFromString(const QString& key)
{
    const auto study = std::make_shared<FoundStudyInfo>();
    study->studyInstanceUid = key.section('|', 0, 0);
    // Takes all that follows the first bar: "1.2|A|B" gives the UID "1.2" and the server "A|B".
    study->serverID = key.section('|', 1);
    return study;
}

void QRProxy2::requestMove(const QStringList& keys)
{
    StudyList studies;
    // Works on the list of keys, as a joined text would have the bar both within and between keys.
    for (const QString& key : keys)
        studies.push_back(decodeFoundStudyFromString(key));
    startMove(accessesProxy()->cMoveAddress(), URLRequestMethod::POST,
              {{"multiQR", MoveRequests::multiQR(studies, initOptions().cFindCache)}});
}

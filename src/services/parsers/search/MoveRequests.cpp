#include "services/parsers/search/MoveRequests.h"

#include "records/library/StudyInfo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString toText(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

QString MoveRequests::multiQR(const StudyList& studies, const QString& cFindCache)
{
    QJsonArray items;
    for (const StudyPtr& study : studies)
        items << QJsonObject{{"studyUID", study->studyInstanceUid}, {"serverId", study->serverID}};
    return toText({{"cfindCache", cFindCache}, {"studyList", items}});
}

QString MoveRequests::cplMove(const StudyList& studies)
{
    QJsonArray items;
    for (const StudyPtr& study : studies) {
        items << QJsonObject{{"patientId", study->patientId},
                             {"accessionNumber", study->accessionNumber},
                             {"examDescription", study->studyDescription}};
    }
    return toText({{"studies", items}});
}

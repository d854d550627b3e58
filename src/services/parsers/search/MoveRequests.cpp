/*
 * Writes a list of studies as compact JSON, one array item for each study in list order. The two
 * public functions differ in the keys that name a study, and both end in toText. An empty list
 * gives an empty array.
 */
#include "services/parsers/search/MoveRequests.h"

#include "records/search/FoundStudyInfo.h"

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
        const auto* row = dynamic_cast<const FoundStudyInfo*>(study.get());
        // A key listed in missingKeys is sent as null, not as an empty string. For a study that is
        // not a FoundStudyInfo, row is null and the text is sent.
        const auto orNull = [row](const char* key, const QString& text) {
            return row && row->missingKeys.contains(key) ? QJsonValue() : QJsonValue(text);
        };
        items << QJsonObject{
            {"patientId", orNull("PatientId", study->patientId)},
            {"accessionNumber", orNull("AccessionNumber", study->accessionNumber)},
            {"examDescription", orNull("ExamDescription", study->studyDescription)}};
    }
    return toText({{"studies", items}});
}

/*
 * Turns plain values into keyed AMF objects and reads single fields back. A writer and its readers
 * agree only through the key texts, so a key has to change in both at once. Series and images
 * carry the ids of their parents, which lets a receiver place them without the parent's record.
 */
#include "services/synchronization/SyncRecords.h"

AmfValue UserDataService::getUserDataObject(const QString& userName, const QString& userType)
{
    return AmfValue::object({{"userName", userName}, {"userType", userType}});
}

QString UserDataService::getUserNameFromObject(const AmfValue& record)
{
    return record["userName"].toString();
}

QString UserDataService::getUserTypeFromObject(const AmfValue& record)
{
    return record["userType"].toString();
}

// The node id travels under "id", the key that series and images use for their own ids.
AmfValue StudyService::getStudyObject(const QString& nodeID, const QString& title)
{
    return AmfValue::object({{"id", nodeID}, {"title", title}});
}

QString StudyService::getStudyIdFromObject(const AmfValue& record)
{
    return record["id"].toString();
}

QString StudyService::getStudyTitleFromObject(const AmfValue& record)
{
    return record["title"].toString();
}

// The study's node id goes under "parentStudyId", as in an image record, so one reader serves
// both.
AmfValue SeriesService::getSeriesObject(const QString& seriesID, const QString& nodeID)
{
    return AmfValue::object({{"id", seriesID}, {"parentStudyId", nodeID}});
}

QString SeriesService::getSeriesIdFromObject(const AmfValue& record)
{
    return record["id"].toString();
}

QString SeriesService::getParentStudyIdFromObject(const AmfValue& record)
{
    return record["parentStudyId"].toString();
}

AmfValue ImageService::getImageObject(const QString& imageID, const QString& seriesID,
                                      const QString& nodeID)
{
    return AmfValue::object(
        {{"id", imageID}, {"parentSeriesId", seriesID}, {"parentStudyId", nodeID}});
}

QString ImageService::getImageIdFromObject(const AmfValue& record)
{
    return record["id"].toString();
}

QString ImageService::getParentSeriesIdFromObject(const AmfValue& record)
{
    return record["parentSeriesId"].toString();
}

// The sender's key here is "user", not "userName", so getUserNameFromObject finds no name in a
// chat record.
AmfValue ChatService::getChatMessageObject(const QString& text, const QString& userName,
                                           const QString& date)
{
    return AmfValue::object({{"user", userName}, {"date", date}, {"text", text}});
}

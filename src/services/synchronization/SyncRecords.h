// Builds and reads the records inside a synchronisation message. A reader gives the empty text for
// a missing record or field.
#pragma once

#include "platform/net/AmfValue.h"

namespace UserDataService {
AmfValue getUserDataObject(const QString& userName, const QString& userType);
QString getUserNameFromObject(const AmfValue& record);
QString getUserTypeFromObject(const AmfValue& record);
} // namespace UserDataService

namespace StudyService {
AmfValue getStudyObject(const QString& nodeID, const QString& title);
QString getStudyIdFromObject(const AmfValue& record);
QString getStudyTitleFromObject(const AmfValue& record);
} // namespace StudyService

namespace SeriesService {
AmfValue getSeriesObject(const QString& seriesID, const QString& nodeID);
QString getSeriesIdFromObject(const AmfValue& record);
QString getParentStudyIdFromObject(const AmfValue& record);
} // namespace SeriesService

namespace ImageService {
AmfValue getImageObject(const QString& imageID, const QString& seriesID, const QString& nodeID);
QString getImageIdFromObject(const AmfValue& record);
QString getParentSeriesIdFromObject(const AmfValue& record);
using SeriesService::getParentStudyIdFromObject;
} // namespace ImageService

namespace ChatService {
AmfValue getChatMessageObject(const QString& text, const QString& userName, const QString& date);
} // namespace ChatService

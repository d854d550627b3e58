/*
 * Fills the request bodies by handing the ids to their common base, and forms the list suffix of a
 * group.
 */
#include "records/library/DICOMDataCommandInfo.h"

#include <stdexcept>

DICOMDataCommandInfo::DICOMDataCommandInfo(QString study, QString series, QString image,
                                           QString panelKey)
    : key(std::move(panelKey)), studyNodeID(std::move(study)), seriesID(std::move(series)),
      imageID(std::move(image))
{
}

// Passes no panel key, so the base's default "0" stands.
LoadDICOMDataCommandInfo::LoadDICOMDataCommandInfo(QString study, QString series, QString image)
    : DICOMDataCommandInfo(std::move(study), std::move(series), std::move(image))
{
}

SelectDICOMDataCommandInfo::SelectDICOMDataCommandInfo(QString study, QString series, QString image,
                                                       QString panelKey, bool selectFirst)
    : DICOMDataCommandInfo(std::move(study), std::move(series), std::move(image),
                           std::move(panelKey)),
      selectFirstElementAutomatically(selectFirst)
{
}

QString LoadStudyListInstruction::getURLSuffixByGroupId(const QString& groupId)
{
    // Without this check an empty id would yield the bare suffix "group_"; the id "12" yields
    // "group_12".
    if (groupId.isEmpty())
        throw std::invalid_argument("Group id can't be undefined.");
    return "group_" + groupId;
}

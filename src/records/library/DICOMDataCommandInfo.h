// The bodies of the requests to load and to select studies, series and images.
#pragma once

#include <QString>

#include <optional>

struct DICOMDataCommandInfo {
    DICOMDataCommandInfo(QString study = {}, QString series = {}, QString image = {},
                         QString panelKey = "0");

    QString key;
    QString studyNodeID;
    QString seriesID;
    QString imageID;
};

/// A study alone means the whole study; with a series, that one series.
struct LoadDICOMDataCommandInfo : DICOMDataCommandInfo {
    LoadDICOMDataCommandInfo(QString study = {}, QString series = {}, QString image = {});
};

/// An empty id deselects at its level.
struct SelectDICOMDataCommandInfo : DICOMDataCommandInfo {
    SelectDICOMDataCommandInfo(QString study = {}, QString series = {}, QString image = {},
                               QString panelKey = "0", bool selectFirst = true);

    /// A study brings its first series with it, and a series its first loaded image.
    bool selectFirstElementAutomatically;
};

/// What a presenter shows, for a viewer to find in its own library and select on panel "0".
struct FindDICOMDataCommandInfo : DICOMDataCommandInfo {
    FindDICOMDataCommandInfo(QString study = {}, QString title = {}, QString series = {},
                             QString image = {})
        : DICOMDataCommandInfo(study, series, image), studyTitle(std::move(title))
    {
    }

    QString studyTitle;
};

struct LoadStudyListInstruction {
    static constexpr QLatin1String WHOLE_LIST{"all"};

    /// "all", "demo" or a group's. Without one, the last list is requested again.
    std::optional<QString> urlSuffix;

    /// Throws std::invalid_argument for an empty id.
    static QString getURLSuffixByGroupId(const QString& groupId);
};

// One study: of the library, of an archive search or of a patient list. It lives in memory only.
#pragma once

#include "platform/base/Observable.h"
#include "records/core/Status.h"
#include "records/library/LibraryFwd.h"
#include "records/signin/User.h"

#include <QDateTime>
#include <QImage>
#include <QStringList>

#include <optional>

namespace Ownership {
inline constexpr Word OWN{"own"};
inline constexpr Word SHARED{"shared"};
inline constexpr Word DEMO{"demo"};
} // namespace Ownership

namespace StudyType {
inline constexpr Word DICOM{"dicom"};
inline constexpr Word NON_DICOM{"non_dicom"};
} // namespace StudyType

namespace StudyContentType {
inline constexpr Word IMAGES{"images"};
inline constexpr Word REPORT{"report"};
} // namespace StudyContentType

class StudyInfo : public Observable {
public:
    StudyInfo();
    ~StudyInfo() override;

    Observed<QString> nodeID{this}; ///< The server's key, used by every lookup and selection.
    Observed<QString> studyInstanceUid{this};
    Observed<QString> studyDescription{this};
    QString appointmentStatus;
    QString facility;
    Observed<QString> imageAddress{this};
    Observed<QImage> image{this};
    Observed<QString> uploaded{this};
    Observed<QString> studyDate{this}; ///< Month, day and year joined by "-".
    std::optional<QDateTime> examDate;
    Observed<QString> author{this};
    Observed<QString> subType{this}; ///< The last segment of its image streams' addresses.
    Observed<QString> type{this, StudyType::DICOM};
    Observed<QString> ownership{this};
    Observed<QString> accessionNumber{this};
    bool wasMoved = false;                 ///< It is in the user's library on the server.
    Observed<bool> isLoadedOnServer{this}; ///< False while the server is still importing it.
    Observed<bool> reviewed{this};
    QString serverID;                                   ///< The archive on which a search found it.
    QString cFindCache;                                 ///< The kind of search that found it.
    Observed<QString> status{this, Status::NOT_LOADED}; ///< Of its series list.
    Observed<QString> loadingInfo{this, "not loaded"};
    QString medicalReportLink;
    bool hasLabReport = false;
    Observed<QString> patientName{this}; ///< "Last, First"; assigning it derives both names.
    Observed<QString> patientId{this};
    QString referringPhysicianName;
    QString physicianConnectId;
    Observed<QString> patientBirthDate{this}; ///< As sent: month, day and year joined by "/".
    std::optional<QDateTime> patientDOB;
    Observed<QString> modality{this}; ///< Derived: the first of `modalities`.
    Observed<QStringList> modalities{this};
    Observed<QString> seriesImagesStatus{this, Status::NOT_LOADED}; ///< Of loading all series.
    Observed<int> totalImages{this};
    Observed<int> loadedImages{this};
    Observed<QString> patientFirstName;
    QString patientLastName;
    Observed<UserPtr> owner{this}; ///< None for the user's own studies.
    Observed<bool> editable{this};
    bool deletePageShown = false;    ///< Kept here so that a recycled row shows the same page.
    Observed<bool> isSelected{this}; ///< On at least one panel.
    Observed<QString> boundedKey{this};
    QStringList content; ///< The `StudyContentType` rights.
    SeriesList seriesLibrary;
    Observed<QStringList> boundKeys{this}; ///< The panels on which it is selected.

protected:
    void fieldChanged(const void* field) override;
};

/// A queued download of a study's picture.
struct StudyImageInfo {
    QString parentStudyNodeID;
    QString src;
};

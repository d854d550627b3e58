#pragma once

#include "platform/bus/Proxy.h"
#include "records/core/IClearable.h"
#include "records/worklists/StudyReviewedFlagInstruction.h"
#include "services/net/SimpleDataLoader.h"

#include <map>

/// One pending change of a reviewed flag.
struct ChangeStudyReviewedFlagCell : StudyReviewedFlagChangedInstruction {
    SimpleDataLoader loader;
};

/// Tells the server of reviewed flags, deletions and exports. Its requests outlive sign-out.
class DeleteStudyProxy : public Proxy, public IClearable {
public:
    static constexpr Word NAME{"DeleteStudyProxy"};

    DeleteStudyProxy() : Proxy(NAME) {}

    /// Takes the place of a pending request for the same exam.
    void setReviewedFlag(const QString& accessionNumber, bool reviewed);
    /// "loading" while a request for the exam is pending, otherwise "none".
    QString getReviewedFlagOperationStatus(const QString& accessionNumber) const;

    /// Does nothing while the study's deletion is pending. A failure is shown to the user.
    void deleteStudy(const QString& nodeID);
    void confirmSFTPExport(const QString& accessionNumber);

    /// The failure of a pending deletion will not be shown to whoever signs in next.
    void clear() override;

private:
    struct Deletion {
        SimpleDataLoader loader;
        bool reportsFailure = true;
    };

    void endFlagRequest(QString accessionNumber, Word status);
    void endDeletion(QString nodeID, const QString& failure);

    std::map<QString, ChangeStudyReviewedFlagCell> _flagRequests;
    std::map<QString, Deletion> _deletions;
};

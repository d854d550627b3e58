// A request for a patient list, and the list that answers it.
#pragma once

#include "records/Fwd.h"
#include "records/core/Status.h"

#include <QJsonObject>

struct SchedulingRequestData {
    static constexpr Word R_TYPE_COMPLETED{"cpl"};
    static constexpr Word R_TYPE_SCHEDULED{"spl"};

    SchedulingRequestData(const QString& dateRange, QString requestType, bool group = false);

    /// What the worklists show: 30 days of the user's whole group.
    static SchedulingRequestPtr worklist(Word requestType);

    /// One of the range codes of `TimeInterval`; any other throws std::invalid_argument.
    const QString& dateRange() const { return _dateRange; }
    void setDateRange(const QString& dateRange);
    /// The user's ids joined by ","; filled in when the request leaves.
    const QString& connectIds() const { return _connectIds; }

    /// The connect ids do not count. A request without a range cannot be compared.
    bool isEqual(const SchedulingRequestData& other) const;

    QString requestType;
    /// Also the patients of the user's group.
    bool group;

private:
    friend class LoadSchedulingListCommand;
    void setConnectIds(const QString& ids) { _connectIds = ids; }

    QString _dateRange;
    QString _connectIds;
};

/// The rows of an answer as they were sent.
using PatientRows = std::vector<QJsonObject>;

/// A model keeps either the rows themselves or the studies that it made of them.
struct PatientList {
    PatientRows rows;
    std::vector<FoundStudyPtr> studies;
};
using PatientListPtr = std::shared_ptr<const PatientList>;

struct CachedSchedulingStatus {
    Status status;
    SchedulingRequestPtr srd;
};

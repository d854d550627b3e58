// What the worklist screens offer their mediators.
#pragma once

#include "services/worklists/SchedulingRequestData.h"

// Status and data are set in separate calls, and neither setter touches the other's value.
class ICompletedListView {
public:
    virtual ~ICompletedListView() = default;
    virtual QString completedListStatus() const = 0;
    // The default description counts only for calls through this interface, since the screen's
    // override declares none.
    virtual void setCompletedListStatus(const QString& status, const QString& description = {}) = 0;
    virtual const StudyList& completedListData() const = 0;
    virtual void setCompletedListData(StudyList studies) = 0;
};

class IReviewedListView {
public:
    virtual ~IReviewedListView() = default;
    // Kept apart by name from the status() that the reviewed screen also has as an operation
    // monitor.
    virtual QString reviewedListStatus() const = 0;
    virtual void setReviewedListStatus(const QString& status, const QString& description = {}) = 0;
    virtual const StudyList& reviewedListData() const = 0;
    virtual void setReviewedListData(StudyList studies) = 0;
};

// Carries appointment rows, not studies; the getter returns them as they were set.
class IScheduledListView {
public:
    virtual ~IScheduledListView() = default;
    virtual QString scheduledListStatus() const = 0;
    virtual void setScheduledListStatus(const QString& status, const QString& description = {}) = 0;
    virtual const PatientRows& scheduledListData() const = 0;
    virtual void setScheduledListData(PatientRows rows) = 0;
};

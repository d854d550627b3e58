// What the my-patients and my-import screens offer their mediators.
#pragma once

#include "records/search/StudiesResponseData.h"
#include "services/worklists/SchedulingRequestData.h"

#include <QStringList>

#include <optional>

/// A screen that offers no order or no period reads the empty text for it, and ignores writes.
class ICompletedListChoices {
public:
    virtual ~ICompletedListChoices() = default;

    virtual QString listSorting() const = 0;
    virtual void setListSorting(const QString& sorting) = 0;
    virtual QString myImportTimeInterval() const = 0;
    virtual void setMyImportTimeInterval(const QString& interval) = 0;
};

/// Completed patients as the pages of an archive search. States are `QRProxyState` words.
class IMyImportView : public virtual ICompletedListChoices {
public:
    virtual QString lastRequestType() const = 0;
    virtual void setLastRequestType(const QString& type) = 0;
    virtual void setStudiesBlockState(const QString& state,
                                      const std::optional<QString>& text = {}) = 0;
    virtual void setMoveBlockState(const QString& state, const QString& text = {}) = 0;
    virtual void setStudiesData(const StudiesResponsePtr& page) = 0;
};

/// Completed patients as one patient list.
class IMyImportView2 : public virtual ICompletedListChoices {
public:
    /// A `MyImportAction`; empty before the first status.
    virtual QString lastAction() const = 0;
    virtual void setFindStatus(const QString& status,
                               const std::optional<QString>& description = {}) = 0;
    virtual void setMoveStatus(const QString& state, const QString& description = {}) = 0;
    virtual PatientListPtr myImportData() const = 0;
    virtual void setMyImportData(const PatientListPtr& list) = 0;

    // A screen without filters leaves these as they are.
    virtual QString myImportGroupFilter() const { return {}; }
    virtual void setMyImportGroupFilter(const QString&) {}
    virtual QString myImportRPFilter() const { return {}; }
    virtual void setMyImportRPFilter(const QString&) {}
};

class ISchedulingView {
public:
    virtual ~ISchedulingView() = default;

    virtual QString getSchedulingStatus() const = 0;
    virtual void setSchedulingStatus(const QString& status, const QString& description = {}) = 0;
    virtual PatientListPtr schedulingData() const = 0;
    virtual void setSchedulingData(const PatientListPtr& list) = 0;
    virtual QString schedulingTimeInterval() const = 0;
    virtual void setSchedulingTimeInterval(const QString& interval) = 0;
};

class ISchedulingView2 : public virtual ISchedulingView {
public:
    virtual QString schedulingGroupFilter() const = 0;
    virtual void setSchedulingGroupFilter(const QString& group) = 0;
    virtual QString schedulingRPFilter() const = 0;
    virtual void setSchedulingRPFilter(const QString& physician) = 0;
};

/// A screen that knows the signed-in user among the physicians of its rows.
class IUserClient {
public:
    virtual ~IUserClient() = default;

    virtual QStringList connectIds() const = 0;
    virtual void setConnectIds(const QStringList& ids) = 0;
};

#pragma once

#include "records/library/LibraryFwd.h"
#include "services/date/TimeInterval.h"

/// The search form that the menus and worklists open, with its results.
class ISimpleSearchView {
public:
    virtual ~ISimpleSearchView() = default;

    virtual QString firstName() const = 0;
    virtual void setFirstName(const QString& name) = 0;
    virtual QString lastName() const = 0;
    virtual void setLastName(const QString& name) = 0;
    /// MM/DD/YYYY, or empty.
    virtual QString patientDOB() const = 0;
    virtual void setPatientDOB(const QString& date) = 0;
    virtual QString patientID() const = 0;
    virtual void setPatientID(const QString& id) = 0;
    virtual QString accessionNumber() const = 0;
    virtual void setAccessionNumber(const QString& number) = 0;
    virtual std::optional<TimeInterval> timeInterval() const = 0;
    /// Also selects the "custom" choice.
    virtual void setTimeInterval(const std::optional<TimeInterval>& interval) = 0;

    /// A `QRProxyState`, which chooses the panel.
    virtual QString searchStatus() const = 0;
    /// The current status changes nothing, not even the description.
    virtual void setSearchStatus(const QString& status, const QString& description = {}) = 0;
    /// In the order received, whatever the order on show.
    virtual const std::optional<StudyList>& searchListData() const = 0;
    virtual void setSearchListData(std::optional<StudyList> studies) = 0;
    /// How many studies the archives hold for the search. The list has only the first of them.
    virtual int foundCount() const = 0;
    virtual void setFoundCount(int count) = 0;
};

/*
 * Holds the terms of a patient-list request, checks a new date range against the known codes and
 * compares requests by range, type and group.
 */
#include "services/worklists/SchedulingRequestData.h"

#include "services/date/TimeInterval.h"

SchedulingRequestData::SchedulingRequestData(const QString& dateRange, QString requestType,
                                             bool group)
    : requestType(std::move(requestType)), group(group)
{
    setDateRange(dateRange);
}

SchedulingRequestPtr SchedulingRequestData::worklist(Word requestType)
{
    return std::make_shared<SchedulingRequestData>(TimeInterval::TI_30_D, requestType, true);
}

void SchedulingRequestData::setDateRange(const QString& dateRange)
{
    // An empty range given to the constructor equals the initial one and returns here, so a
    // request can exist without a range.
    if (dateRange == _dateRange)
        return;
    // The check precedes the assignment, so a refused code leaves the old range in place.
    if (dateRange != TimeInterval::TI_24_H && dateRange != TimeInterval::TI_7_D &&
        dateRange != TimeInterval::TI_30_D)
        throw std::invalid_argument("dateRange has illegal value " + dateRange.toStdString());
    _dateRange = dateRange;
}

bool SchedulingRequestData::isEqual(const SchedulingRequestData& other) const
{
    if (_dateRange.isEmpty() || other._dateRange.isEmpty())
        throw std::invalid_argument("time interval has illegal value null");
    return _dateRange == other._dateRange && requestType == other.requestType &&
           group == other.group;
}

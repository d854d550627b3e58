/*
 * Translates between the words that screens store and the kind, group flag and period they stand
 * for, and builds the patient request from such a choice. Both `of` functions search the known
 * values and answer an unknown word with a default of kind `None`.
 */
#include "services/mypatients/MyPatientsChoices.h"

#include "records/core/Modes.h"
#include "services/date/TimeInterval.h"
#include "services/worklists/SchedulingRequestData.h"

// Tries all six combinations against `contentType()`, so the mapping is written only there and a
// new kind must also join this loop.
ListContent ListContent::of(const QString& contentType)
{
    for (const ListKind kind : {ListKind::None, ListKind::Completed, ListKind::Scheduled}) {
        for (const bool group : {false, true}) {
            if (const ListContent content{kind, group}; content.contentType() == contentType)
                return content;
        }
    }
    return {};
}

QString ListContent::contentType() const
{
    if (kind == ListKind::Completed)
        return group ? ContentType::MY_PATIENTS_AND_GROUP : ContentType::MY_PATIENTS;
    if (kind == ListKind::Scheduled)
        return group ? ContentType::SCHEDULING_AND_GROUP : ContentType::SCHEDULING;
    return group ? ContentType::MENU_AND_GROUP : ContentType::MENU;
}

// Every kind but `Completed` is requested as scheduled, so callers should check for `None` first.
SchedulingRequestPtr ListContent::request(const ListInterval& interval) const
{
    const Word type = kind == ListKind::Completed ? SchedulingRequestData::R_TYPE_COMPLETED
                                                  : SchedulingRequestData::R_TYPE_SCHEDULED;
    return std::make_shared<SchedulingRequestData>(interval.dateRange, type, group);
}

using TI = TimeInterval;

// Columns are kind, value, caption and date range. The past and next 7 days share the range
// `TI_7_D`; only the request's type tells them apart.
const std::array<ListInterval, 6> ListInterval::ALL{{
    {ListKind::Completed, TI::LAST_24_HOURS, TI::LAST_24_HOURS, TI::TI_24_H},
    {ListKind::Completed, TI::LAST_7_DAYS, TI::LAST_7_DAYS, TI::TI_7_D},
    {ListKind::Completed, TI::LAST_30_DAYS, TI::LAST_30_DAYS, TI::TI_30_D},
    {ListKind::Scheduled, TI::TODAY, Word{"Today"}, TI::TI_24_H},
    {ListKind::Scheduled, TI::NEXT_7_DAYS, Word{"Next 7 days"}, TI::TI_7_D},
    {ListKind::Scheduled, TI::NEXT_30_DAYS, Word{"Next 30 days"}, TI::TI_30_D},
}};

ListInterval ListInterval::of(const QString& value)
{
    for (const ListInterval& interval : ALL) {
        if (interval.value == value)
            return interval;
    }
    return {};
}

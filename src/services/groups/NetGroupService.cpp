/*
 * Makes provisional group ids and turns lists of users or studies into lists of their ids, in the
 * same order and with duplicates kept.
 */
#include "services/groups/NetGroupService.h"

#include "platform/base/Clock.h"
#include "records/library/StudyInfo.h"

QString NetGroupService::temporaryNewGroupId()
{
    return "newGroup_####";
}

QString NetGroupService::temporaryGroupId()
{
    // Two calls within the same millisecond give the same id.
    return "tempGroup_" + QString::number(Clock::now().toMSecsSinceEpoch());
}

QStringList NetGroupService::uidsOf(const std::vector<UserPtr>& users)
{
    QStringList ids;
    for (const UserPtr& user : users)
        ids << user->uid;
    return ids;
}

QStringList NetGroupService::nodeIDsOf(const StudyList& studies)
{
    QStringList ids;
    for (const StudyPtr& study : studies)
        ids << study->nodeID;
    return ids;
}

// The ids with which the group requests name groups, users and studies.
#pragma once

#include "records/Fwd.h"
#include "records/signin/User.h"

#include <QStringList>

namespace NetGroupService {

/// Every creation runs under this one id.
QString temporaryNewGroupId();
QString temporaryGroupId();

QStringList uidsOf(const std::vector<UserPtr>& users);
QStringList nodeIDsOf(const StudyList& studies);

} // namespace NetGroupService

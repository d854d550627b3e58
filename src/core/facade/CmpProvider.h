// The screens that differ from edition to edition.
#pragma once

#include "platform/ui/ViewClass.h"

#include <QString>

namespace CmpProvider {
ViewClass getLoginMaxiViewClass(const QString& buildType);
ViewClass getLoginMiniViewClass(const QString& buildType);
ViewClass getMainMenuViewMaxi(const QString& buildType);
ViewClass getMainMenuViewMini(const QString& buildType);
ViewClass getShareStudyViewMaxi();
ViewClass getShareStudyViewMini();
} // namespace CmpProvider

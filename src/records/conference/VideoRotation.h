#pragma once

#include "platform/ui/Stage.h"

/// By how many degrees the video of a device in this orientation is turned. Peers expect 90, never
/// 270, also for one that is upside down.
inline double videoRotationFor(const QString& orientation)
{
    using namespace StageOrientation;
    return orientation == DEFAULT || orientation == UPSIDE_DOWN ? 90 : 0;
}

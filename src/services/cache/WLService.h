// The preview of a new window, shown until the server has rendered the picture at it.
#pragma once

#include "records/display/ToolValues.h"

namespace WLService {
/// The filter that makes a picture rendered at one window look like one rendered at another.
ColorMatrix getWLFilter(const WLVO& rendered, const WLVO& wanted);
} // namespace WLService

/*
 * Computes the factor and offset of a linear colour filter from two windows.
 */
#include "services/cache/WLService.h"

#include "platform/base/Convert.h"

ColorMatrix WLService::getWLFilter(const WLVO& rendered, const WLVO& wanted)
{
    // Widths up to 1 count as 1.01, avoiding division by zero.
    const double span = (wanted.windowWidth > 1 ? wanted.windowWidth : 1.01) - 1;
    const double shift =
        0.5 * rendered.windowWidth + 0.5 - rendered.windowCenter + wanted.windowCenter;
    return {(rendered.windowWidth - 1) / span,
            double(toInt32(roundHalfUp(255.0 / 2 - shift * 255 / span)))};
}

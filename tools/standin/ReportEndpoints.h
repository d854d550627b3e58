// What other endpoints and the tests need to know of the reports.
#pragma once

#include "World.h"

namespace standin {

/// The nodule that the contrast CT of the chest shows has been biopsied.
inline bool hasPathologyReport(const Study& study)
{
    return study.description == "CT Chest with contrast";
}

} // namespace standin

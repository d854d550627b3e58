// What stands in for patient data while the display is anonymised.
#pragma once

#include "platform/base/Word.h"

namespace Masked {
inline constexpr Word PATIENT{"Demo, Patient"};
inline constexpr Word REFERRAL{"Demo, Referral"};
inline constexpr Word NUMBER{"******"};
} // namespace Masked

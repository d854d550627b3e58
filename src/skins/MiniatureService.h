// A stand-in thumbnail for a study of each modality.
#pragma once

#include "platform/ui/Art.h"

namespace MiniatureService {

extern const Art CTIcon, CRIcon, DXIcon, MGIcon, MRIcon, NMIcon, OTIcon, PTIcon, RFIcon, USIcon,
    XAIcon, IRIcon;

/// `OTIcon` for anything but the exact code of one of the others.
Art getStudyMiniatureClass(const QString& modality);

} // namespace MiniatureService

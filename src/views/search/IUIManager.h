#pragma once

#include "platform/base/Word.h"

namespace UIBlock {
/// The input for the referring physician.
inline constexpr Word QR_REF_PHYS_NAME{"qrRefPhysName"};
} // namespace UIBlock

/// A screen with blocks that its mediator shows or hides. An unknown key is ignored, and hidden.
class IUIManager {
public:
    virtual ~IUIManager() = default;

    virtual bool getUIVisibility(const QString& key) const = 0;
    virtual void setUIVisibility(const QString& key, bool visible) = 0;
};

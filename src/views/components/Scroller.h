// A scroller whose throws can be switched off, as the swipe pages of the study rows need.
#pragma once

#include "platform/ui/Scroller.h"

namespace components {

class Scroller : public ::Scroller {
public:
    using ::Scroller::Scroller;

    bool throwEnabled() const { return _throwEnabled; }
    void setThrowEnabled(bool enabled) { _throwEnabled = enabled; }

protected:
    /// Without a throw the content stays where the drag left it, unless that is past an end.
    void startThrow(double velocity) override
    {
        ::Scroller::startThrow(_throwEnabled ? velocity : 0);
    }

private:
    bool _throwEnabled = true;
};

} // namespace components

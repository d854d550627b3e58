#pragma once

#include "platform/ui/View.h"

/// A screen that lays itself out again whenever the stage changes size, and that announces its
/// activation and removal with view events.
class AutoOrientedView : public View {
public:
    AutoOrientedView();

protected:
    /// Runs once, when the screen's creation completes.
    virtual void init() {}
    virtual void reorientView() {}
};
